/*
 * Builds a small dialog whose parts sit at fixed pixel positions: a scrolling read-only text above
 * a button as wide as the text. The constructor sets the size and colours and creates both
 * children, which the dialog owns as their parent. The button only hides the dialog, so its owner
 * can keep the pointer and show the same box again.
 */
#include "app/about_box.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The children are placed to fit these sizes: 8 + 473 leaves a margin of 8 at the right, and the
// button ends at 336 + 25 = 361, 3 above the bottom edge. Change them together.
constexpr int kInnerWidth = 489;
constexpr int kInnerHeight = 364;
}  // namespace

// Paragraphs are single long lines that the text widget wraps to its width; only the \n marks are
// real breaks. The text holds characters beyond ASCII, such as …, so the source must be compiled
// as UTF-8.
QString AboutBox::about_text() {
    return QStringLiteral(
        "About Groundloom\n"
        "\n"
        "Groundloom creates and edits the sceneries of two flight simulators. A scenery is a folder: the object "
        "map obj.bmp, the texture map texture.bmp, and the tile files (p001.def …) and texture swatches "
        "(txt001.bmp …) around them.\n"
        "\n"
        "The tool consists of three windows, which work together:\n"
        "(1) the scenery design window, used to edit the obj.bmp file and to place custom tiles on it;\n"
        "(2) the tile editor window, used to create and edit tile files and to show the objects they specify;\n"
        "(3) the texture design window, used to edit the texture.bmp file, which assigns the scenery's custom "
        "textures to its cells.\n"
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

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("about_box"));
    setWindowTitle(QStringLiteral("About Groundloom"));
    setModal(true);
    // Fixed dialog border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kInnerWidth, kInnerHeight);

    // Starts from the current palette and replaces one role, so the other colours still follow the
    // desktop.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("about_text"));
    m_text->setGeometry(8, 8, 473, 321);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setPlainText(about_text());
    // Background and text colour are set as a pair: with only the pale background fixed, a dark
    // desktop theme could leave light text on it.
    QPalette text_pal = m_text->palette();
    text_pal.setColor(QPalette::Base, QColor(255, 255, 192));
    text_pal.setColor(QPalette::Text, QColor(0, 0, 0));
    m_text->setPalette(text_pal);

    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("close_button"));
    m_close->setGeometry(8, 336, 473, 25);
    connect(m_close, &QPushButton::clicked, this, &AboutBox::close_button_clicked);
}

void AboutBox::close_button_clicked() { hide(); }
