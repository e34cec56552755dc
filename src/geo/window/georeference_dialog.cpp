/*
 * Shows a GeoreferenceForm and passes the user's typing on to it. Data goes two ways:
 * field_edited() copies the fields into the form, and show_fields() copies the form into the
 * fields after a data file has filled it. Both end in show_form(), which works out the name, the
 * corners, the error and the OK button from the form. accept() writes the form and announces the
 * result.
 */
#include "geo/window/georeference_dialog.h"

#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace geo {

GeoreferenceDialog::GeoreferenceDialog(const QString& scenery, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_form(scenery), m_dialogs(dialogs) {
    setWindowTitle(tr("Georeference"));
    setObjectName(QStringLiteral("georeference_dialog"));
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        // textEdited comes only from the user's typing, not from setText(). With textChanged,
        // show_fields() setting the first field would run field_edited(), which would copy the
        // other fields' old text over the form's new values.
        connect(edit, &QLineEdit::textEdited, this, &GeoreferenceDialog::field_edited);
        return edit;
    };
    m_crs = field("field_crs");
    m_west = field("field_west");
    m_north = field("field_north");
    m_cell = field("field_cell_size");
    m_crs_name = new QLabel;
    m_crs_name->setObjectName(QStringLiteral("crs_name"));
    m_corners = new QLabel;
    m_corners->setObjectName(QStringLiteral("corners"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    auto* from_data = new QPushButton(tr("From &Data File…"));
    from_data->setObjectName(QStringLiteral("from_data_button"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Coordinate system"), m_crs);
    form->addRow(QString(), m_crs_name);
    form->addRow(tr("Corner of cell (0, 0), &east"), m_west);
    form->addRow(tr("Corner of cell (0, 0), &north"), m_north);
    form->addRow(tr("Cell &size (m)"), m_cell);
    form->addRow(tr("Corners"), m_corners);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->addButton(from_data, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &GeoreferenceDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(from_data, &QPushButton::clicked, this, &GeoreferenceDialog::from_data_file);
    show_fields();
    // Comes after show_fields(), which ends by setting the status itself and would wipe this
    // message.
    if (!m_form.read_error().isEmpty()) m_status->setText(m_form.read_error());
}

void GeoreferenceDialog::field_edited() {
    m_form.crs = m_crs->text();
    m_form.west = m_west->text();
    m_form.north = m_north->text();
    m_form.cell_size = m_cell->text();
    show_form();
}

void GeoreferenceDialog::show_form() {
    QString error;
    // The form is checked anew on every call, so the corners, the message and OK agree with each
    // other. An invalid form clears the corners rather than leaving those of the last valid one.
    const bool valid = m_form.georef(&error).has_value();
    m_crs_name->setText(m_form.crs_name());
    m_corners->setText(valid ? m_form.corners_text() : QString());
    m_status->setText(valid ? QString() : error);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

void GeoreferenceDialog::from_data_file() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Open;
    spec.title = tr("Georeference from a data file's extent");
    spec.directory = m_form.scenery();
    const std::optional<QString> path = m_dialogs.choose_file(this, spec);
    if (!path) return;
    QString error;
    // On failure only the status changes; the fields keep what the user had typed.
    if (!m_form.from_data_file(*path, &error)) {
        m_status->setText(error);
        return;
    }
    show_fields();
}

void GeoreferenceDialog::show_fields() {
    m_crs->setText(m_form.crs);
    m_west->setText(m_form.west);
    m_north->setText(m_form.north);
    m_cell->setText(m_form.cell_size);
    show_form();
}

// Overrides QDialog's accept so that OK closes the dialog only once the georeference is written; a
// failed write leaves it open with the reason.
void GeoreferenceDialog::accept() {
    QString error;
    if (!m_form.write(&error)) {
        m_status->setText(error);
        return;
    }
    // Relies on a form that was just written still giving a georeference, since the optional is
    // not checked. Listeners run before the dialog closes.
    emit georeferenced(*m_form.georef(&error));
    QDialog::accept();
}

}  // namespace geo
