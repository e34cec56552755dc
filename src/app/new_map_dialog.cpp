/*
 * Shows the form for new maps, turns its fields into a list of files and hands that list to
 * on_write when the user presses Create. The kind decides which fields exist: a map has a file
 * name and one start value, a scenery has two start values and fixed file names, so m_file or
 * m_texture_fill stays null. accept() runs its checks in order and closes the dialog only when
 * none of them, nor on_write, gives a problem. The owner sets on_write after construction, before
 * the dialog is opened.
 */
#include "app/new_map_dialog.h"

#include "ui/dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kDefaultSide = 256;

QSpinBox* value_field(QWidget* parent, const char* name) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    // The range of one byte, which maps() relies on when it casts the value to std::uint8_t.
    field->setRange(0, 255);
    return field;
}

}  // namespace

NewMapDialog::NewMapDialog(Kind kind, Dialogs& dialogs, const QString& folder, const QString& file_name,
                           QWidget* parent)
    : QDialog(parent), m_kind(kind), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("new_map_dialog"));
    setWindowTitle(kind == Kind::scenery ? tr("New Scenery") : tr("New Map"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(kind == Kind::scenery
                                 ? tr("A new scenery is a folder with an object map, obj.bmp, and a texture map, "
                                      "texture.bmp, of the same size. Tiles and swatches go beside them.")
                                 : tr("A new map of one value, in the view it is made for."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* where = new QHBoxLayout;
    m_folder = new QLineEdit(QDir::toNativeSeparators(folder), this);
    m_folder->setObjectName(QStringLiteral("new_folder"));
    m_folder->setMinimumWidth(320);
    where->addWidget(m_folder, 1);
    auto* browse = new QPushButton(tr("Browse…"), this);
    browse->setObjectName(QStringLiteral("new_browse"));
    connect(browse, &QPushButton::clicked, this, &NewMapDialog::browse_clicked);
    where->addWidget(browse);
    form->addRow(tr("Folder:"), where);
    if (kind == Kind::map) {
        m_file = new QLineEdit(file_name, this);
        m_file->setObjectName(QStringLiteral("new_file"));
        form->addRow(tr("File name:"), m_file);
    }
    m_side = new QComboBox(this);
    m_side->setObjectName(QStringLiteral("new_side"));
    // The side travels as the item's data, so maps() reads a number and not the translated text.
    for (const int side : new_map_sides()) m_side->addItem(tr("%1 × %1 cells").arg(side), side);
    // new_map_sides() has to offer kDefaultSide: otherwise findData gives -1, nothing is selected
    // and maps() reads a side of 0.
    m_side->setCurrentIndex(m_side->findData(kDefaultSide));
    form->addRow(tr("Size:"), m_side);
    m_fill = value_field(this, "new_fill");
    if (kind == Kind::scenery) {
        form->addRow(tr("Objects start as:"), m_fill);
        m_texture_fill = value_field(this, "new_texture_fill");
        form->addRow(tr("Textures start as:"), m_texture_fill);
    } else {
        form->addRow(tr("Cells start as:"), m_fill);
    }

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("new_problem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("new_create"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NewMapDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewMapDialog::reject);
    layout->addWidget(buttons);
}

// Spaces around the path and a closing separator go: " /maps/new/ " gives "/maps/new". An empty
// field stays empty, which accept() turns down.
QString NewMapDialog::folder() const { return QDir::cleanPath(QDir::fromNativeSeparators(m_folder->text().trimmed())); }

std::vector<NewMap> NewMapDialog::maps() const {
    const QDir dir(folder());
    const int side = m_side->currentData().toInt();
    const auto fill = [](const QSpinBox* field) { return static_cast<std::uint8_t>(field->value()); };
    // Returns before m_texture_fill is read, as it is null for this kind.
    if (m_kind == Kind::map) return {NewMap{dir.absoluteFilePath(m_file->text().trimmed()), side, fill(m_fill)}};
    // The order matters: SceneryEditor::new_scenery loads the front entry as the object map and
    // the back one as the texture map.
    return {NewMap{dir.absoluteFilePath(QStringLiteral("obj.bmp")), side, fill(m_fill)},
            NewMap{dir.absoluteFilePath(QStringLiteral("texture.bmp")), side, fill(m_texture_fill)}};
}

void NewMapDialog::browse_clicked() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Folder;
    spec.title = tr("Folder of the new scenery");
    spec.directory = folder();
    if (const std::optional<QString> chosen = m_dialogs.choose_file(this, spec))
        m_folder->setText(QDir::toNativeSeparators(*chosen));
}

void NewMapDialog::accept() {
    QString problem;
    // The folder is made only once the fields have passed, so a missing file name leaves nothing
    // on the disk. mkpath also succeeds for a folder that is there already. on_write comes last
    // because it needs the folder.
    if (folder().isEmpty() || folder() == QLatin1String("."))
        problem = tr("Choose the folder the new maps go in.");
    else if (m_file && (m_file->text().trimmed().isEmpty() || m_file->text().contains(QLatin1Char('/'))))
        problem = tr("Give the new map a file name (such as obj.bmp).");
    else if (!QDir().mkpath(folder()))
        problem = tr("%1 cannot be made.").arg(QDir::toNativeSeparators(folder()));
    else if (on_write)
        problem = on_write(maps());
    // With no on_write set the problem stays empty too, and the dialog closes with nothing
    // written.
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_problem->setText(problem);
    m_problem->show();
}
