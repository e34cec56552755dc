#pragma once
// The palette column of a map window: the numbered toggle buttons
// "palette_entry_<n>" (40 x 60, picture above caption, one selected at a
// time) stacked without gaps from the top of entry 0, and the scroll bar
// "palette_scroll" to their right
// that scrolls them. The column knows nothing of maps: the window gives it
// entries and runs the drags that start from them. A button is made when it
// first comes into view or is asked for (button()): a palette of 200
// entries does not make 200 widgets for a Load.
#include "map/palette/palette.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QButtonGroup;
class QScrollBar;

// One palette button: its picture in the top 40 x 40 pixels and its caption
// below. Pressing it and moving the pointer starts a drag; a click only
// selects it. The chosen button is the column's one place in the Tab order;
// with the focus on it the arrow keys, Home, End, Page Up and Page Down
// choose another entry (palette_access.h: what a screen reader hears).
class PaletteButton : public QAbstractButton {
    Q_OBJECT
public:
    PaletteButton(int number, QWidget* parent);

    int number() const { return m_number; }
    void set_picture(const QImage& picture);
    // The picture; one not given yet is asked of picture_of first, so that
    // a button's picture is drawn only once it is shown or used.
    const QImage& picture() const;
    // Forgets the picture: the next paint asks picture_of again.
    void clear_picture();

    // Draws the picture of entry `number` when the button first needs it.
    std::function<QImage(int number)> picture_of;
    // The tooltip, made when it is about to show; empty: the button's own.
    std::function<QString(int number)> tooltip_of;
    // The name a screen reader reads, made when it is read; empty: the
    // caption.
    std::function<QString(int number)> accessible_name_of;
    // A key that moves the choice, pressed while the button has the focus.
    std::function<void(int number, int key)> on_move_key;
    // A right click (or the menu key) on this button.
    std::function<void(int number)> on_menu;

    // Runs the drag of this button.
    std::function<void(int number)> on_drag;
    // A double click on this button.
    std::function<void(int number)> on_double_click;
    // A Ctrl+click on this button: the button's selection stays as it is.
    std::function<void(int number)> on_ctrl_click;

    // The weight shown on the button ("×2") while it is one of the random
    // brush's entries; 0 when it is none.
    void set_weight(int weight);
    int weight() const { return m_weight; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent*) override;

private:
    int m_number;
    mutable QImage m_picture;
    mutable bool m_has_picture = false;
    QPoint m_press;
    bool m_pressed = false;
    int m_weight = 0;
};

class PaletteColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollWidth = 25;
    static constexpr int kWidth = kPaletteButtonWidth + kScrollWidth;

    // Entry 0 starts with `blank_caption` and no picture.
    explicit PaletteColumn(const QString& blank_caption, QWidget* parent = nullptr);

    // Replaces every button but entry 0 by `entries` (in number order),
    // gives entry 0 `blank_picture` and `blank_caption`, and sets the scroll
    // range for `inner_height`. The scroll value is kept. An entry without
    // a picture gets it from picture_of when its button first needs it.
    void set_entries(const QImage& blank_picture, const QString& blank_caption,
                     const std::vector<PaletteEntry>& entries, int inner_height);

    // Button `number` (made now if it was not yet), or nullptr when the
    // palette has no such entry.
    PaletteButton* button(int number);
    // Button `number` when it has been made, else nullptr.
    PaletteButton* made_button(int number) const {
        const auto it = m_buttons.find(number);
        return it == m_buttons.end() ? nullptr : it->second;
    }
    // Whether the palette has entry `number`, without making its button.
    bool has_entry(int number) const { return m_entries.count(number) > 0; }
    // Numbers of the entries in order, 0 first.
    std::vector<int> numbers() const;
    int count() const { return static_cast<int>(m_entries.size()); }
    // How many buttons have been made so far.
    int buttons_made() const { return static_cast<int>(m_buttons.size()); }

    // Selects button `number` as a click would, and runs the click handling
    // (clicked()); false when there is no such button.
    bool select(int number);
    // Number of the selected button, -1 when none is.
    int selected() const;
    // Shows each button's weight in the random brush's set (by number);
    // buttons not named show none.
    void show_weights(const std::map<int, int>& weights);

    QScrollBar* scroll_bar() const { return m_scroll; }
    // Scrolls the column, when needed, so that button `number` shows whole.
    void show_entry(int number);
    // Places the buttons one below another from the scroll bar's value.
    void restack();
    // Sets the scroll range for the window's inner height, as after a
    // rebuild; the buttons keep their scroll position where it still fits.
    void set_inner_height(int inner_height);

    // The picture of entry `number`, asked when its button first needs one
    // (entries given without a picture).
    std::function<QImage(int number)> picture_of;
    // The tooltip of entry `number` as it is about to show.
    std::function<QString(int number)> tooltip_of;
    // The name a screen reader reads for entry `number`.
    std::function<QString(int number)> accessible_name_of;
    // Runs the drag of button `number`.
    std::function<void(int number)> on_drag;

signals:
    // A button was clicked, or selected from code by select().
    void clicked(int number);
    // A button was double-clicked (after the click of its first press).
    void double_clicked(int number);
    // A button was Ctrl+clicked.
    void ctrl_clicked(int number);
    // A button's menu was asked for (right click, menu key).
    void menu_requested(int number);

protected:
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    // What a button shows, kept until the button is made.
    struct Entry {
        QString caption;
        QImage picture;  // none yet: asked of picture_of when first painted
        QString tooltip;
    };
    PaletteButton* make_button(int number, const Entry& entry);
    // The top of entry `number`'s button in the strip, or nothing when it
    // does not fit 16 bits.
    std::optional<int> top_of(int number) const;
    // Places `b` at its top, shown when it is in view.
    void place(PaletteButton& b) const;
    // The number of the column's one place in the Tab order: the chosen
    // entry, or the blank entry while none is chosen.
    int tab_stop() const;
    void place_tab_stop();
    // Chooses the entry `key` leads to from button `number`, as a click
    // would, shows it and gives it the focus.
    void move_choice(int number, int key);

    QWidget* m_area = nullptr;  // the 40-pixel wide strip that holds the buttons
    QScrollBar* m_scroll = nullptr;
    QButtonGroup* m_group = nullptr;
    std::map<int, Entry> m_entries;           // by number; entry 0 always there
    std::map<int, PaletteButton*> m_buttons;  // the buttons made, by number
    std::map<int, int> m_weights;             // by number, for buttons made later too
    int m_inner_height = 0;
};
