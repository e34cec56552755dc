/*
 * Shows the real Qt file dialogs and message boxes behind the Dialogs interface and turns each
 * result into a plain value. Every call blocks in a modal dialog and answers once the user is
 * done; dismissing one gives the harmless answer: no path, Cancel, or the last button. The class
 * keeps no state between calls, so one shared instance serves all windows.
 */
#include "ui/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

// Walks the bar-separated text in pairs: "Maps|*.map" becomes "Maps (*.map)", while "Maps
// (*.map)|*.map" keeps its description as it is. A description left at the end without a pattern
// is dropped.
QString qt_filter(const QString& bar_filter) {
    if (bar_filter.isEmpty()) return {};
    const QStringList parts = bar_filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt reads the patterns from the parentheses of the description;
        // add them when the description does not carry the pattern itself.
        if (description.contains(QLatin1Char('(')))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    // Reached only when the text has no bar at all: it then stands as the single filter.
    if (filters.isEmpty()) filters << parts.first();
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::choose_file(QWidget* parent, const FileDialogSpec& spec) {
    const QString dir = spec.directory.isEmpty() ? QDir::currentPath() : spec.directory;
    // The start path carries both the folder and the preset name; filePath() returns an absolute
    // file_name unchanged, so that one overrides the folder.
    const QString start = spec.file_name.isEmpty() ? dir : QDir(dir).filePath(spec.file_name);
    QString chosen;
    switch (spec.kind) {
        case FileDialogSpec::Kind::Open:
            chosen = QFileDialog::getOpenFileName(parent, spec.title, start, qt_filter(spec.filter));
            break;
        case FileDialogSpec::Kind::Save:
            chosen = QFileDialog::getSaveFileName(parent, spec.title, start, qt_filter(spec.filter));
            break;
        case FileDialogSpec::Kind::Folder:
            // A folder choice uses neither the preset name nor the filter.
            chosen = QFileDialog::getExistingDirectory(parent, spec.title, dir);
            break;
    }
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

Dialogs::Answer QtDialogs::ask_save(QWidget* parent, const QString& title, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setInformativeText(detail);
    const int b = box.exec();
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    // Anything but a plain Yes or No counts as Cancel, so closing the box never discards work.
    return Answer::Cancel;
}

// The answer comes from the clicked button's place in `buttons`, because exec() gives no usable
// index for custom buttons. The last button is the way out: it has the reject role and answers
// Escape. A default_button out of range leaves the default to Qt.
int QtDialogs::ask(QWidget* parent, const Question& question) {
    QMessageBox box(QMessageBox::Warning, question.title, question.text, QMessageBox::NoButton, parent);
    box.setInformativeText(question.detail);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < question.buttons.size(); ++i) {
        const bool last = i + 1 == question.buttons.size();
        buttons.append(box.addButton(question.buttons[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (!buttons.isEmpty()) box.setEscapeButton(buttons.back());
    if (question.default_button >= 0 && question.default_button < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[question.default_button]));
    box.exec();
    const int chosen = static_cast<int>(buttons.indexOf(box.clickedButton()));
    // No known button clicked counts as the last one; a question without buttons gives -1.
    return chosen < 0 ? static_cast<int>(buttons.size()) - 1 : chosen;
}

void QtDialogs::ask_list(QWidget* parent, const ListQuestion& question, const ListAction& act) {
    QDialog box(parent);
    box.setWindowTitle(question.title);
    auto* layout = new QVBoxLayout(&box);
    auto* text = new QLabel(question.text, &box);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* list = new QListWidget(&box);
    list->setObjectName(QStringLiteral("list"));
    for (std::size_t i = 0; i < question.rows.size(); ++i) {
        auto* item = new QListWidgetItem(question.rows[i].text, list);
        item->setToolTip(question.rows[i].tooltip);
        // The item keeps its index into question.rows, since list positions shift as rows go: once
        // row 0 is deleted, the item now on top still hands 1 to `act`.
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    list->setCurrentRow(0);
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(&box);
    std::vector<QPushButton*> actions;
    for (int a = 0; a < question.actions.size(); ++a) {
        QPushButton* b = buttons->addButton(question.actions[a], QDialogButtonBox::ActionRole);
        actions.push_back(b);
        // `a` is copied because the loop changes it; the rest may be captured by reference, as
        // exec() below keeps these locals alive while buttons can be clicked.
        QObject::connect(b, &QPushButton::clicked, &box, [&, a] {
            QListWidgetItem* item = list->currentItem();
            if (!item || !act(item->data(Qt::UserRole).toInt(), a)) return;
            // Deleting an item also takes it out of the list, so count() below is already the
            // number left.
            delete item;
            if (list->count() == 0) box.accept();
        });
    }
    QObject::connect(buttons->addButton(question.close, QDialogButtonBox::RejectRole), &QPushButton::clicked, &box,
                     &QDialog::reject);
    const auto enable = [&] {
        for (QPushButton* b : actions) b->setEnabled(list->currentItem() != nullptr);
    };
    QObject::connect(list, &QListWidget::currentItemChanged, &box, enable);
    // The first row was made current before the signal was connected, so the buttons' first state
    // is set by hand; an empty list starts with them disabled.
    enable();
    layout->addWidget(buttons);
    box.exec();
}

Dialogs& default_dialogs() {
    static QtDialogs dialogs;
    return dialogs;
}
