#pragma once
// The about box: a fixed-size modal dialog with a read-only text
// and a Close button that hides it. The box is kept, not destroyed, so that
// showing it again shows the same box.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner = nullptr);

    // The fixed text of the box.
    static QString about_text();

    // "Close": hides the box.
    void close_button_clicked();

private:
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_close = nullptr;
};
