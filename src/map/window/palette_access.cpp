/*
 * Presents each palette button to QAccessible as a radio button, asking the button's callbacks for
 * name and description at every read and falling back to the widget's own texts.
 */
#include "map/window/palette_access.h"

#include "map/window/palette_column.h"

#include <QAccessibleWidget>

namespace {

class PaletteButtonAccessible : public QAccessibleWidget {
public:
    explicit PaletteButtonAccessible(PaletteButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    // An empty answer from a callback counts as none. A name then comes from the widget's
    // accessible name if one is set, else from the caption.
    QString text(QAccessible::Text t) const override {
        const PaletteButton* b = button();
        if (t == QAccessible::Name && b->accessible_name_of) {
            QString name = b->accessible_name_of(b->number());
            if (!name.isEmpty()) return name;
        }
        if (t == QAccessible::Description && b->tooltip_of) {
            QString tip = b->tooltip_of(b->number());
            if (!tip.isEmpty()) return tip;
        }
        if (t == QAccessible::Name && b->accessibleName().isEmpty()) return b->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // click() takes the same way as a mouse click, so the button group reports the choice as
    // usual.
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PaletteButton* button() const { return static_cast<PaletteButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* palette_button_accessible(const QString& class_name, QObject* object) {
    // Qt also asks with the names of base classes, and the exact match guards the cast below;
    // nullptr leaves the object to other factories.
    if (class_name != QLatin1String(PaletteButton::staticMetaObject.className()) || !object || !object->isWidgetType())
        return nullptr;
    return new PaletteButtonAccessible(static_cast<PaletteButton*>(object));
}
