/*
 * Keeps a list of messages and turns it into rows of widgets. Posting, dismissing and clearing
 * change m_shown and then call rebuild(), which throws the old rows away, makes new ones in the
 * list's order, shows or hides the bar and emits changed(). A button holds only its message's id
 * and its action's index, so a click looks the message up again and does nothing when it has gone.
 */
#include "ui/warning_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QColor tint_of(WarningKind kind) {
    switch (kind) {
        case WarningKind::information:
            return QColor(219, 234, 254);
        case WarningKind::warning:
            return QColor(255, 236, 179);
        case WarningKind::error:
            return QColor(250, 205, 205);
    }
    // Reached only by a value outside the enumerators, which then looks like a warning.
    return QColor(255, 236, 179);
}

// The message's background under `palette`: its light tint on a light
// palette; on a dark one the window's colour with a little of the tint, so
// that the palette's light text reads on it.
QColor background_of(WarningKind kind, const QPalette& palette) {
    const QColor tint = tint_of(kind);
    const QColor window = palette.color(QPalette::Window);
    // lightness() runs from 0 to 255, so 128 splits the palettes into a dark and a light half.
    if (window.lightness() >= 128) return tint;
    constexpr double kTint = 0.3;
    // The weights add up to 1, so a channel stays between its two sources; the cast drops the
    // fraction. A tint of 255 over a window of 40 gives 76.5 + 28 = 104.5, so 104.
    const auto mix = [&](int t, int w) { return static_cast<int>(t * kTint + w * (1 - kTint)); };
    return QColor(mix(tint.red(), window.red()), mix(tint.green(), window.green()), mix(tint.blue(), window.blue()));
}

QStyle::StandardPixmap icon_of(WarningKind kind) {
    switch (kind) {
        case WarningKind::information:
            return QStyle::SP_MessageBoxInformation;
        case WarningKind::warning:
            return QStyle::SP_MessageBoxWarning;
        case WarningKind::error:
            return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxWarning;
}

}  // namespace

WarningBar::WarningBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("warning_bar"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(1);
    // Hidden explicitly, so that showing the parent does not show an empty bar; rebuild() shows it
    // with the first message.
    hide();
}

// Each run of other characters becomes one underscore, with none kept at either end: "Keep --
// Mine!" gives "keep_mine". A text without letters or digits gives an empty name.
QString WarningBar::action_name(const QString& text) {
    QString name;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('_')))
            name += QLatin1Char('_');
    }
    while (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return name;
}

int WarningBar::post(Warning warning) {
    // A replacement takes a new id too, so the id of the message it replaces no longer finds
    // anything.
    const int id = m_next_id++;
    if (!warning.topic.isEmpty()) {
        for (Shown& s : m_shown) {
            if (s.warning.topic != warning.topic) continue;
            // Replacing in place keeps the row's position and at most one message for each topic
            // that is not empty. The return below also ends the loop before m_shown is used again:
            // a listener of changed() may have altered it.
            s = Shown{id, std::move(warning)};
            rebuild();
            return id;
        }
    }
    m_shown.push_back(Shown{id, std::move(warning)});
    rebuild();
    return id;
}

void WarningBar::dismiss(int id) {
    const auto it = std::find_if(m_shown.begin(), m_shown.end(), [id](const Shown& s) { return s.id == id; });
    if (it == m_shown.end()) return;
    m_shown.erase(it);
    rebuild();
}

void WarningBar::dismiss_topic(const QString& topic) {
    // Unrelated messages can share the empty topic, so it does not identify one to remove.
    if (topic.isEmpty()) return;
    const auto it =
        std::find_if(m_shown.begin(), m_shown.end(), [&](const Shown& s) { return s.warning.topic == topic; });
    if (it != m_shown.end()) dismiss(it->id);
}

void WarningBar::clear() {
    if (m_shown.empty()) return;
    m_shown.clear();
    rebuild();
}

bool WarningBar::has_topic(const QString& topic) const { return !text_of(topic).isEmpty(); }

QString WarningBar::text_of(const QString& topic) const {
    for (const Shown& s : m_shown)
        if (s.warning.topic == topic) return s.warning.text;
    return {};
}

bool WarningBar::press(const QString& topic, const QString& action_text) {
    for (const Shown& s : m_shown) {
        if (s.warning.topic != topic) continue;
        for (std::size_t i = 0; i < s.warning.actions.size(); ++i) {
            if (s.warning.actions[i].text != action_text) continue;
            // This takes the message out of m_shown, which leaves s and the loop's iterators
            // dangling, so the function must return straight after it.
            run_action(s.id, i);
            return true;
        }
    }
    return false;
}

void WarningBar::run_action(int id, std::size_t action) {
    const auto it = std::find_if(m_shown.begin(), m_shown.end(), [id](const Shown& s) { return s.id == id; });
    if (it == m_shown.end() || action >= it->warning.actions.size()) return;
    // The message goes first: the action may post another of its topic.
    const std::function<void()> run = it->warning.actions[action].run;
    // The function was copied above because this destroys the message that holds it and
    // invalidates the iterator.
    dismiss(id);
    // An action without a function only dismisses its message; calling an empty std::function
    // would throw.
    if (run) run();
}

int WarningBar::height_for(int width) const {
    if (m_shown.empty()) return 0;
    // Each row as tall as its wrapped text, or its buttons, need.
    int total = 0;
    for (int i = 0; i < m_rows->count(); ++i) {
        const QWidget* row = m_rows->itemAt(i)->widget();
        if (!row) continue;
        const QLayout* line = row->layout();
        // The wrapped label makes a row's height depend on its width; the layout's answer includes
        // the row's margins.
        const int h = line && line->hasHeightForWidth() ? line->totalHeightForWidth(width) : row->sizeHint().height();
        total += std::max(h, row->minimumSizeHint().height());
    }
    // There is one gap fewer than there are rows: three rows 24 pixels high with a spacing of 1
    // take 72 + 2 = 74.
    return total + m_rows->spacing() * std::max(0, m_rows->count() - 1);
}

void WarningBar::rebuild() {
    // Rows are deleted later: this may run from one of their buttons.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // The row stays a child of the bar until the event loop deletes it, so it is hidden
            // now to keep it from showing among the new rows.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands over the layout item but not its widget, so the two are freed separately.
        delete item;
    }
    for (const Shown& s : m_shown) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("warning_") +
                           (s.warning.topic.isEmpty() ? QString::number(s.id) : s.warning.topic));
        // A plain child widget does not fill its own background, so without this the tint would
        // not appear.
        row->setAutoFillBackground(true);
        // The text is the palette's; the background its tint of the kind.
        QPalette pal = row->palette();
        pal.setColor(QPalette::Window, background_of(s.warning.kind, pal));
        row->setPalette(pal);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(6, 3, 3, 3);
        auto* icon = new QLabel(row);
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(icon_of(s.warning.kind), nullptr, this).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        line->addWidget(icon);
        auto* text = new QLabel(s.warning.text, row);
        text->setObjectName(QStringLiteral("warning_text"));
        // Wrapping is what gives the row a height for its width, which height_for() asks for.
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        line->addWidget(text, 1);
        for (std::size_t i = 0; i < s.warning.actions.size(); ++i) {
            auto* b = new QPushButton(s.warning.actions[i].text, row);
            b->setObjectName(action_name(s.warning.actions[i].text));
            // In a dialog an auto-default button could be pressed by the Enter key.
            b->setAutoDefault(false);
            // The id and index are captured by value: s refers into m_shown, whose elements may
            // move or go before the click.
            connect(b, &QPushButton::clicked, this, [this, id = s.id, i] { run_action(id, i); });
            line->addWidget(b, 0, Qt::AlignTop);
        }
        auto* close = new QToolButton(row);
        close->setObjectName(QStringLiteral("dismiss"));
        close->setText(QStringLiteral("✕"));
        close->setToolTip(tr("Dismiss this message"));
        close->setAutoRaise(true);
        connect(close, &QToolButton::clicked, this, [this, id = s.id] { dismiss(id); });
        line->addWidget(close, 0, Qt::AlignTop);
        m_rows->addWidget(row);
        row->show();  // at once, not when the event loop next runs
    }
    setVisible(!m_shown.empty());
    // Emitted last, so that a listener calling height_for() measures the new rows.
    emit changed();
}
