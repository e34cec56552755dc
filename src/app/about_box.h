#pragma once
// The about box: a fixed-size modal dialog with a read-only text (what
// Groundloom is, its version, its licence and what it is built on) and a
// Close button that hides it, in the colours of the palette. The box is
// kept, not destroyed, so that showing it again shows the same box.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner = nullptr);

    // The whole text of the box.
    static QString about_text();
    // Its parts: what Groundloom is and how its windows are used (a heading
    // line, then paragraphs), "Version 0.1.0", the copyright and licence
    // notice, and the libraries it is built on ("Qt 6.4.2").
    static QString description_text();
    static QString version_text();
    static QString licence_text();
    static QStringList built_on();

    // "Close": hides the box.
    void close_button_clicked();

private:
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_close = nullptr;
};
