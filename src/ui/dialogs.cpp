#include "ui/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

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
    if (filters.isEmpty()) filters << parts.first();
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::choose_file(QWidget* parent, const FileDialogSpec& spec) {
    const QString dir = spec.directory.isEmpty() ? QDir::currentPath() : spec.directory;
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
    return Answer::Cancel;
}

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
    return chosen < 0 ? static_cast<int>(buttons.size()) - 1 : chosen;
}

Dialogs& default_dialogs() {
    static QtDialogs dialogs;
    return dialogs;
}
