/*
 * Builds the form for one block and turns its buttons into signals; it changes no rules itself.
 * The owner calls show_block() for the row chosen, receives the typed text with a signal, carries
 * out the request and answers through tell(). As show_block() clears the message, tell() has to
 * come after it.
 */
#include "rules/window/block_editor.h"

#include "common/question.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rules {

// `kind` is the prefix of the object names: "material" gives "material_name", "material_apply" and
// so on, which keeps the editors of two docks apart. Without a preview m_preview stays null.
BlockEditor::BlockEditor(const QString& kind, bool with_preview, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(kind + QStringLiteral("_name"));
    m_name->setPlaceholderText(tr("Name"));
    m_name->setToolTip(tr("Press Enter to rename"));
    layout->addWidget(m_name);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(kind + QStringLiteral("_text"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setMinimumHeight(110);
    layout->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(kind + QStringLiteral("_apply"));
    buttons->addWidget(m_apply);
    if (with_preview) {
        m_preview = new QPushButton(tr("Preview"), this);
        m_preview->setObjectName(kind + QStringLiteral("_preview"));
        m_preview->setToolTip(tr("Show over the map what the edited text would change"));
        buttons->addWidget(m_preview);
        // The text goes out as it stands in the editor, written to the file or not.
        connect(m_preview, &QPushButton::clicked, this, [this] { emit preview_requested(text()); });
    }
    buttons->addStretch(1);
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(kind + QStringLiteral("_delete"));
    buttons->addWidget(m_delete);
    layout->addLayout(buttons);
    m_message = new QLabel(this);
    m_message->setObjectName(kind + QStringLiteral("_message"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    connect(m_name, &QLineEdit::returnPressed, this, [this] { emit rename_requested(m_name->text().trimmed()); });
    connect(m_apply, &QPushButton::clicked, this, [this] { emit apply_requested(text()); });
    connect(m_delete, &QPushButton::clicked, this, &BlockEditor::delete_requested);
    // The editor starts with no block chosen, and so disabled.
    show_block({}, {});
}

void BlockEditor::show_block(const QString& name, const QString& text) {
    m_name->setText(name);
    m_text->setPlainText(text);
    // The text decides, not the name: a block with an empty text counts as none chosen.
    const bool chosen = !text.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_apply),
                       static_cast<QWidget*>(m_delete)})
        w->setEnabled(chosen);
    // Only an editor made with a preview has this button.
    if (m_preview) m_preview->setEnabled(chosen);
    m_message->clear();
}

QString BlockEditor::text() const { return m_text->toPlainText(); }

void BlockEditor::tell(const QString& message, bool error) {
    // The empty style sheet takes back the red of an earlier error, so that news after it shows in
    // the normal colour.
    m_message->setStyleSheet(error ? QStringLiteral("color: #b00020;") : QString());
    m_message->setText(message);
}

// The answer is the button's place in the list: 0 is Delete and 1 is Cancel, the default. Anything
// but 0 leaves the block alone.
bool ask_delete(Asker& asker, const QString& text, const QString& detail) {
    return asker.ask(Question{BlockEditor::tr("Groundloom"),
                              text,
                              detail,
                              {BlockEditor::tr("Delete"), BlockEditor::tr("Cancel")},
                              1}) == 0;
}

}  // namespace rules
