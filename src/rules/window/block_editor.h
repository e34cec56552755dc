#pragma once
// One block of the rules file edited in a dock: its name (Enter renames),
// its text as the file holds it (Apply writes it, refused with its line
// when the file format refuses it), Delete, and for a rule Preview. The
// docks of materials and of rules each show one for the row chosen.
#include <QString>
#include <QWidget>

class Asker;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rules {

class BlockEditor : public QWidget {
    Q_OBJECT
public:
    // `kind` names the objects: "material", "rule".
    BlockEditor(const QString& kind, bool with_preview, QWidget* parent = nullptr);

    // Shows a block (empty: none chosen, the editor is disabled).
    void show_block(const QString& name, const QString& text);
    QString text() const;
    // Shows what became of the last request: an error in red, else news.
    void tell(const QString& message, bool error);

signals:
    void rename_requested(const QString& name);
    void apply_requested(const QString& text);
    void preview_requested(const QString& text);
    void delete_requested();

private:
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_message = nullptr;
};

// Asks whether to delete a block: `text` the question ("Delete the rule
// Trees?"), `detail` what becomes of it. True for Delete (Cancel is the
// default).
bool ask_delete(Asker& asker, const QString& text, const QString& detail);

}  // namespace rules
