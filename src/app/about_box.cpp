/*
 * Composes the text of the about box from translated pieces and shows it in a fixed-size modal
 * dialog. The static functions keep no state, so the text can be had without a dialog;
 * about_text() joins the others' results, and the constructor puts the whole into the text widget
 * once. Both widgets are children of the dialog, which destroys them with itself.
 */
#include "app/about_box.h"

#include <QPlainTextEdit>
#include <QPushButton>

#ifndef GROUNDLOOM_VERSION
// Used only when the build defines no version. A definition from the build has to be a string
// literal too, because version_text() passes it to QStringLiteral.
#define GROUNDLOOM_VERSION "0.0.0"
#endif

namespace {
// The widgets are placed by hand against this size: across, 8 + 473 + 8 = 489; down, the text ends
// at 8 + 321 = 329 and the button runs from 336 to 361, 3 above the bottom. Changing either number
// means changing the geometries in the constructor.
constexpr int kInnerWidth = 489;
constexpr int kInnerHeight = 364;
}  // namespace

// The blank lines are structure as well as layout: about_text() splits at them and takes what
// stands before the first as the heading. A translation has to keep the blank line after the
// heading, or the version lands further down.
QString AboutBox::description_text() {
    return tr(
        "About Groundloom\n"
        "\n"
        "Groundloom creates and edits the sceneries of two flight simulators. A scenery is a folder: the object "
        "map obj.bmp, the texture map texture.bmp, and the tile files (p001.def …) and texture swatches "
        "(txt001.bmp …) around them.\n"
        "\n"
        "The tool shows each scenery in one window, whose parts work together:\n"
        "(1) the object map's view, used to edit the obj.bmp file and to place custom tiles on it;\n"
        "(2) the texture map's view, used to edit the texture.bmp file, which assigns the scenery's custom "
        "textures to its cells;\n"
        "(3) the docks around them: the palette, the overview, tile usage, the tile editor (used to create and "
        "edit tile files and to show the objects they specify) and the 3D view.\n"
        "Loading obj.bmp or texture.bmp loads the other map of the scenery too (File > Open Scenery… takes the "
        "folder). A tile saved in the tile editor shows at once in the palette and on the map; a double click on "
        "a palette button opens its tile there. A right click on a palette button tells how many cells use it and "
        "offers to highlight or replace them. A file changed or removed by another program is loaded again "
        "when the window holds no unsaved work; otherwise a bar above the map says so and offers what to do.\n"
        "\n"
        "Using the mouse:\n"
        "tiles are moved by drag and drop from the column on the right to the main work area, or painted with the "
        "tools of the Tools menu;\n"
        "pressing the left button and moving pans the picture (with the Pan tool; the middle button, or Space and "
        "the left button, pan with any tool);\n"
        "pressing the right button and moving zooms it in or out, as the wheel does.\n");
}

QString AboutBox::version_text() { return tr("Version %1").arg(QStringLiteral(GROUNDLOOM_VERSION)); }

QString AboutBox::licence_text() {
    return tr(
        "Copyright © 2026-2027 Groundloom developers\n"
        "\n"
        "Groundloom is free software: you can redistribute it and/or modify it under the terms of the GNU "
        "General Public License as published by the Free Software Foundation, either version 3 of the "
        "License, or (at your option) any later version (GPL-3.0-or-later).\n"
        "\n"
        "Groundloom is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without "
        "even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General "
        "Public License for more details. You should have received a copy of the GNU General Public License "
        "along with Groundloom. If not, see <https://www.gnu.org/licenses/>.\n");
}

QStringList AboutBox::built_on() {
    // What the program was built with, and the version it runs with when
    // the system's differs. A library linked later is named here too.
    QString qt = QStringLiteral("Qt %1").arg(QStringLiteral(QT_VERSION_STR));
    // Compared at run time, since a shared Qt library can be replaced without building the program
    // again.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0) qt += tr(" (running with %1)").arg(QString::fromLatin1(qVersion()));
    return {qt};
}

QString AboutBox::about_text() {
    // split() gives at least one part even for an empty text, so front() is valid. Description and
    // licence each end in one line break, so the single break added after each makes a blank line.
    const QStringList parts = description_text().split(QStringLiteral("\n\n"));
    // The heading, the version, then the rest of the description.
    return parts.front() + QStringLiteral("\n\n") + version_text() + QStringLiteral("\n\n") +
           parts.mid(1).join(QStringLiteral("\n\n")) + QStringLiteral("\n") + licence_text() + QStringLiteral("\n") +
           tr("Built on %1.").arg(built_on().join(QStringLiteral(", "))) + QStringLiteral("\n");
}

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("about_box"));
    setWindowTitle(tr("About Groundloom"));
    setModal(true);
    // Fixed dialog border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kInnerWidth, kInnerHeight);

    // The colours are the palette's, light or dark as the desktop has them.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("about_text"));
    m_text->setGeometry(8, 8, 473, 321);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setPlainText(about_text());

    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("close_button"));
    m_close->setGeometry(8, 336, 473, 25);
    connect(m_close, &QPushButton::clicked, this, &AboutBox::close_button_clicked);
}

// Hiding also ends an exec() of the dialog; the object stays with its owner.
void AboutBox::close_button_clicked() { hide(); }
