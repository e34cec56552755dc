/*
 * Shows numbered entries as a scrolling column of checkable buttons, making a button only when it
 * comes into view or is asked for. m_entries is the full list and its order gives each entry its
 * place; m_buttons holds just the buttons made so far. Scrolling, resizing and new entries all end
 * in restack(), which makes, moves, shows and hides buttons. Buttons know nothing of the column:
 * they report through callbacks that make_button() sets. The exclusive button group holds the
 * choice, and the tab stop follows it.
 */
#include "map/window/palette_column.h"

#include "map/window/palette_access.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

// The keys that move the choice along the column.
bool moves_choice(int key) {
    // Both event() and keyPressEvent() ask this, so a key withheld from the shortcuts is one the
    // button then handles. A key added here needs a case in move_choice() too.
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

PaletteButton::PaletteButton(int number, QWidget* parent) : QAbstractButton(parent), m_number(number) {
    static const bool installed = [] {
        QAccessible::installFactory(palette_button_accessible);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    setFixedSize(kPaletteButtonWidth, kPaletteButtonHeight);
    setObjectName(QStringLiteral("palette_entry_%1").arg(number));
    setFocusPolicy(Qt::NoFocus);  // until it is the chosen one
}

void PaletteButton::keyPressEvent(QKeyEvent* e) {
    // Keys of the number pad carry KeypadModifier, which is let through; with Shift, Ctrl or Alt
    // the key goes to the base class.
    if (moves_choice(e->key()) && !(e->modifiers() & ~Qt::KeypadModifier) && on_move_key) {
        e->accept();
        on_move_key(m_number, e->key());
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PaletteButton::set_weight(int weight) {
    // Also spares a repaint when show_weights() sends every button its unchanged weight. A weight
    // of 0 shows no badge.
    if (weight == m_weight) return;
    m_weight = weight;
    update();
}

void PaletteButton::set_picture(const QImage& picture) {
    m_picture = picture;
    m_has_picture = true;
    update();
}

// Fetches the picture at the first request, normally the first paint, and keeps it. A null result
// is remembered as well, so an entry without a picture is not asked for again at each paint.
const QImage& PaletteButton::picture() const {
    if (!m_has_picture && picture_of) {
        m_picture = picture_of(m_number);
        m_has_picture = true;
    }
    return m_picture;
}

void PaletteButton::clear_picture() {
    m_picture = QImage();
    // Clearing the flag, not just the image, is what makes picture() ask picture_of again.
    m_has_picture = false;
    update();
}

void PaletteButton::contextMenuEvent(QContextMenuEvent* e) {
    if (!on_menu) {
        QAbstractButton::contextMenuEvent(e);
        return;
    }
    e->accept();
    on_menu(m_number);
}

bool PaletteButton::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // The keys that move the choice are the button's while it has the
        // focus, not the window's (whose arrow keys pan the map).
        auto* key = static_cast<QKeyEvent*>(e);
        if (moves_choice(key->key()) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Accepting the override makes Qt send the key on as an ordinary key press, which then
            // reaches keyPressEvent().
            e->accept();
            return true;
        }
    }
    // Asked for at each hover. An empty answer falls through to the base class, which shows the
    // fixed tooltip set by the column.
    if (e->type() == QEvent::ToolTip && tooltip_of) {
        const QString tip = tooltip_of(m_number);
        if (!tip.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this, rect());
            return true;
        }
    }
    return QAbstractButton::event(e);
}

QSize PaletteButton::sizeHint() const { return QSize(kPaletteButtonWidth, kPaletteButtonHeight); }

void PaletteButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    // A button held down already looks chosen, before its release makes it so.
    const bool on = isChecked() || isDown();
    p.fillRect(all, on ? palette().color(QPalette::Highlight) : palette().color(QPalette::Button));
    const QRect picture_area(0, 0, kPalettePictureSize, kPalettePictureSize);
    if (const QImage& shown = picture(); !shown.isNull()) p.drawImage(picture_area, shown);
    const QRect caption_area(0, kPalettePictureSize, width(), height() - kPalettePictureSize);
    p.setPen(on ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::ButtonText));
    // A caption wider than the button ("txt000" in a large font) is drawn
    // smaller, never cut.
    const int room = caption_area.width() - 2;
    // The size shrinks in the ratio of room to width: a 10 point caption 60 wide in a room of 48
    // is drawn at 8 points. A font set in pixels has no point size (it reads -1), hence the second
    // branch.
    if (const int wide = p.fontMetrics().horizontalAdvance(text()); wide > room) {
        QFont small = p.font();
        if (small.pointSizeF() > 0)
            small.setPointSizeF(small.pointSizeF() * room / wide);
        else
            small.setPixelSize(std::max(1, small.pixelSize() * room / wide));
        p.setFont(small);
    }
    p.drawText(caption_area, Qt::AlignCenter, text());
    // A selected button looks pressed in: a dark frame all round.
    p.setPen(QPen(palette().color(on ? QPalette::Shadow : QPalette::Mid), on ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so the frame 2 wide moves in by 1 on all sides.
    // The thin one gives up a pixel at right and bottom, where drawRect() would otherwise fall
    // outside the button.
    p.drawRect(on ? all.adjusted(1, 1, -1, -1) : all.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // The keyboard's place: the style's focus frame inside the button.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = all.adjusted(3, 3, -3, -3);
        focus.backgroundColor = palette().color(on ? QPalette::Highlight : QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    if (m_weight > 0) {
        // One of the random brush's entries: its weight on a badge in the
        // picture's top-right corner (in the tooltips' colours), in a frame
        // of the highlight colour.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Drawn last, so this frame covers the one of the chosen or plain state.
        p.drawRect(all.adjusted(1, 1, -1, -1));
        const QString badge = QStringLiteral("\u00d7%1").arg(m_weight);
        QFont small = font();
        small.setPixelSize(11);
        small.setBold(true);
        p.setFont(small);
        const QRect box = QFontMetrics(small).boundingRect(badge).adjusted(-2, 0, 2, 0);
        // Set against the picture's right edge with one pixel to spare: a box 20 wide starts 21
        // pixels left of that edge.
        const QRect at(kPalettePictureSize - box.width() - 1, 1, box.width(), box.height());
        p.fillRect(at, palette().color(QPalette::ToolTipBase));
        p.setPen(palette().color(QPalette::ToolTipText));
        p.drawText(at, Qt::AlignCenter, badge);
    }
}

void PaletteButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier) && on_ctrl_click) {
        // Not a click: the selected button stays selected.
        m_pressed = false;
        e->accept();
        on_ctrl_click(m_number);
        return;
    }
    // Noted before the base class acts, so that mouseMoveEvent() can measure how far the pointer
    // has gone from here.
    m_pressed = e->button() == Qt::LeftButton;
    m_press = e->position().toPoint();
    QAbstractButton::mousePressEvent(e);
}

void PaletteButton::mouseMoveEvent(QMouseEvent* e) {
    // The distance is the sum of both directions: with a drag distance of 10, a move of 6 across
    // and 4 down is enough.
    if (m_pressed && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - m_press).manhattanLength() >= QApplication::startDragDistance()) {
        // The press becomes a drag: the button is selected and the click
        // that its release would give is dropped.
        m_pressed = false;
        setDown(false);
        // setChecked() makes the group send idToggled but not idClicked, so the tab stop follows
        // while the column's clicked signal stays silent.
        setChecked(true);
        if (on_drag) on_drag(m_number);
        return;
    }
    QAbstractButton::mouseMoveEvent(e);
}

void PaletteButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base class passes the second press to mousePressEvent(), so it can begin a drag as well;
    // the callback comes after that.
    QAbstractButton::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && on_double_click) on_double_click(m_number);
}

PaletteColumn::PaletteColumn(const QString& blank_caption, QWidget* parent) : QWidget(parent) {
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("palette_area"));
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("palette_scroll"));
    m_scroll->setMinimum(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &PaletteColumn::clicked);
    // idToggled also comes when code checks a button, which idClicked does not, so the tab stop
    // follows select() and drags too.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) place_tab_stop();
    });
    connect(m_scroll, &QScrollBar::valueChanged, this, &PaletteColumn::restack);
    // Entry 0 exists from the start, and set_entries() relies on finding it.
    m_entries[0] = Entry{blank_caption, QImage(), tr("Blank entry: clears the cell")};
    restack();
}

// With nothing chosen the group answers -1, and the blank entry takes the Tab key so that the
// column can still be reached.
int PaletteColumn::tab_stop() const { return selected() >= 0 ? selected() : 0; }

// At most one button takes Tab, so one press of the key leaves the column. If the stop's button is
// not made yet, make_button() gives it the policy later.
void PaletteColumn::place_tab_stop() {
    const int stop = tab_stop();
    for (const auto& [number, b] : m_buttons) b->setFocusPolicy(number == stop ? Qt::TabFocus : Qt::NoFocus);
}

// The callbacks look up the column's own handlers when they are called, so a handler set or
// replaced later also serves buttons that already exist. The new button is a child of m_area and
// is placed at once, hidden if out of view.
PaletteButton* PaletteColumn::make_button(int number, const Entry& entry) {
    auto* b = new PaletteButton(number, m_area);
    b->setText(entry.caption);
    // A null picture is not handed over, since set_picture() would mark it as present and
    // picture_of would never be asked.
    if (!entry.picture.isNull()) b->set_picture(entry.picture);
    b->picture_of = [this](int n) { return picture_of ? picture_of(n) : QImage(); };
    b->tooltip_of = [this](int n) { return tooltip_of ? tooltip_of(n) : QString(); };
    b->accessible_name_of = [this](int n) { return accessible_name_of ? accessible_name_of(n) : QString(); };
    b->on_move_key = [this](int n, int key) { move_choice(n, key); };
    b->on_menu = [this](int n) { emit menu_requested(n); };
    b->setToolTip(entry.tooltip);
    b->on_drag = [this](int n) {
        if (on_drag) on_drag(n);
    };
    b->on_double_click = [this](int n) { emit double_clicked(n); };
    b->on_ctrl_click = [this](int n) { emit ctrl_clicked(n); };
    if (const auto w = m_weights.find(number); w != m_weights.end()) b->set_weight(w->second);
    m_group->addButton(b, number);
    m_buttons[number] = b;
    if (number == tab_stop()) b->setFocusPolicy(Qt::TabFocus);
    place(*b);
    return b;
}

void PaletteColumn::set_entries(const QImage& blank_picture, const QString& blank_caption,
                                const std::vector<PaletteEntry>& entries, int inner_height) {
    // Copied before the list is cleared; the blank entry keeps its tooltip and gets only a new
    // caption and picture.
    Entry blank = m_entries.at(0);
    blank.caption = blank_caption;
    blank.picture = blank_picture;
    m_entries.clear();
    m_entries[0] = blank;
    // Numbers of 0 and below are passed over so that none replaces the blank entry. If a number
    // comes twice, the later entry stands.
    for (const PaletteEntry& e : entries)
        if (e.number > 0) m_entries[e.number] = Entry{e.caption, e.picture, e.tooltip};
    // A button whose number comes again is kept and given its new entry
    // (another map of the same scenery loads without making its widgets
    // again); the others go.
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        const auto entry = m_entries.find(it->first);
        if (entry == m_entries.end()) {
            // Taken out of the group first; if it was the chosen one, selected() gives -1 from
            // here on.
            m_group->removeButton(it->second);
            delete it->second;
            it = m_buttons.erase(it);
            continue;
        }
        PaletteButton* kept = it->second;
        kept->setText(entry->second.caption);
        kept->setToolTip(entry->second.tooltip);
        if (entry->second.picture.isNull())
            kept->clear_picture();
        else
            kept->set_picture(entry->second.picture);
        ++it;
    }
    place_tab_stop();  // the chosen button may have gone
    set_inner_height(inner_height);
    // Needed although the scroll bar calls restack() itself: it does so only when its value
    // changes, and new entries may leave that as it was.
    restack();
}

// Makes the button on request even when its entry is scrolled out of view; the answer is null only
// for a number with no entry.
PaletteButton* PaletteColumn::button(int number) {
    if (PaletteButton* made = made_button(number)) return made;
    const auto entry = m_entries.find(number);
    return entry == m_entries.end() ? nullptr : make_button(number, entry->second);
}

std::vector<int> PaletteColumn::numbers() const {
    std::vector<int> out;
    out.reserve(m_entries.size());
    for (const auto& [n, e] : m_entries) out.push_back(n);
    return out;
}

bool PaletteColumn::select(int number) {
    PaletteButton* b = button(number);
    if (!b) return false;
    b->setChecked(true);
    // setChecked() sends no idClicked, so the signal is sent by hand, even when the entry was
    // already chosen.
    emit clicked(number);
    return true;
}

int PaletteColumn::selected() const { return m_group->checkedId(); }

void PaletteColumn::move_choice(int number, int key) {
    const std::vector<int> order = numbers();
    const auto at = std::find(order.begin(), order.end(), number);
    if (at == order.end()) return;
    const int here = static_cast<int>(at - order.begin());
    const int last = static_cast<int>(order.size()) - 1;
    // Whole buttons only, and at least one: a page step of three and a half buttons moves the
    // choice by 3.
    const int page = std::max(1, m_scroll->pageStep() / kPaletteButtonHeight);
    int next = here;
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            next = here - 1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            next = here + 1;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = last;
            break;
        case Qt::Key_PageUp:
            next = here - page;
            break;
        case Qt::Key_PageDown:
            next = here + page;
            break;
        default:
            return;
    }
    // Among 10 entries with a page of 4, Page Down at index 7 aims for 11 and stops at 9. When
    // already at the end, nothing is selected or signalled again.
    next = std::clamp(next, 0, last);
    if (next == here) return;
    const int chosen = order[static_cast<std::size_t>(next)];
    // Scrolling comes first because it makes and shows the button, and a hidden button could not
    // take the focus at once.
    show_entry(chosen);
    select(chosen);
    button(chosen)->setFocus(Qt::TabFocusReason);  // a screen reader reads the entry it comes to
}

void PaletteColumn::set_inner_height(int inner_height) {
    m_inner_height = inner_height;
    const PaletteScroll s = palette_scroll(count(), inner_height);
    // A value that palette_scroll() leaves out keeps what the scroll bar had before.
    if (s.maximum) m_scroll->setMaximum(*s.maximum);
    if (s.large_step) m_scroll->setPageStep(*s.large_step);
    if (s.small_step) m_scroll->setSingleStep(*s.small_step);
}

std::optional<int> PaletteColumn::top_of(int number) const {
    const auto it = m_entries.find(number);
    if (it == m_entries.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(std::distance(m_entries.begin(), it));
    // Only the tops up to this entry are computed. They include the scroll position, so one above
    // the visible part is negative.
    const std::vector<std::int16_t> tops = restack_tops(m_scroll->value(), static_cast<int>(index) + 1);
    if (index >= tops.size()) return std::nullopt;  // a top that does not fit 16 bits
    return tops[index];
}

void PaletteColumn::place(PaletteButton& b) const {
    const std::optional<int> top = top_of(b.number());
    const int bottom = m_area->height() > 0 ? m_area->height() : m_inner_height;
    if (top) b.move(0, *top);
    // A button counts as in view when a single row of it shows: with its top at minus its height
    // it is just out, one pixel lower it is in.
    b.setVisible(top && *top + kPaletteButtonHeight > 0 && *top < bottom);
}

void PaletteColumn::restack() {
    const std::vector<std::int16_t> tops = restack_tops(m_scroll->value(), count());
    // Only the buttons in view are shown, and made when they first are: a
    // palette of 200 does not make 200 widgets (and a Load does not wait
    // for it).
    const int bottom = m_area->height() > 0 ? m_area->height() : m_inner_height;
    std::size_t i = 0;
    for (const auto& [n, entry] : m_entries) {
        const bool in_view = i < tops.size() && tops[i] + kPaletteButtonHeight > 0 && tops[i] < bottom;
        const auto made = m_buttons.find(n);
        // A button that exists is moved even when out of view; one not yet made is made only if
        // its entry is in view.
        PaletteButton* b = made != m_buttons.end() ? made->second : in_view ? make_button(n, entry) : nullptr;
        if (b && i < tops.size()) {
            b->move(0, tops[i]);
            b->setVisible(in_view);
        } else if (b) {
            b->hide();  // a top that does not fit 16 bits
        }
        ++i;
    }
}

void PaletteColumn::show_entry(int number) {
    const std::vector<int> order = numbers();
    const auto it = std::find(order.begin(), order.end(), number);
    if (it == order.end()) return;
    // Counted from the top of the whole column, not from the visible part, so it compares directly
    // with the scroll value.
    const int top = static_cast<int>(it - order.begin()) * kPaletteButtonHeight;
    const int value = m_scroll->value();
    // Scrolls no further than needed: with buttons 60 high in a column of 300 at value 0, index 6
    // spans 360 to 420 and the value becomes 120. An entry wholly in view moves nothing.
    if (top < value)
        m_scroll->setValue(top);
    else if (top + kPaletteButtonHeight > value + height())
        m_scroll->setValue(top + kPaletteButtonHeight - height());
}

void PaletteColumn::resizeEvent(QResizeEvent*) {
    // Comes before restack(), which reads the area's height to decide which buttons are in view.
    m_area->setGeometry(0, 0, kPaletteButtonWidth, height());
    m_scroll->setGeometry(kPaletteButtonWidth, 0, kScrollWidth, height());
    // In a dock of its own the column is as high as the dock lets it be.
    if (height() != m_inner_height) set_inner_height(height());
    restack();  // the buttons now in view
}

void PaletteColumn::wheelEvent(QWheelEvent* e) {
    // The wheel over the buttons scrolls the column as it would over the bar.
    QApplication::sendEvent(m_scroll, e);
}

void PaletteColumn::show_weights(const std::map<int, int>& weights) {
    // Kept for buttons made later, which get their weight in make_button(). Existing ones missing
    // from the map go back to 0 and lose their badge.
    m_weights = weights;
    for (const auto& [number, b] : m_buttons) {
        const auto it = weights.find(number);
        b->set_weight(it == weights.end() ? 0 : it->second);
    }
}
