// View > Textures Beneath: another map window's cells drawn beneath this
// window's, kept current with that window's edits, Loads and palette.
#include "map/window/map_window.h"

#include <QLabel>
#include <QSlider>
#include <QToolBar>

#include <cmath>

QImage MapWindow::cell_picture(int value) {
    // A palette picture not drawn yet is drawn now.
    if (value != 0 && m_entry_index.count(value)) return entry_picture(value);
    return m_renderer.picture(value);
}

void MapWindow::show_beneath(MapWindow* other) {
    // Dropping the old links' context ends every one of them.
    m_beneath_links.reset();
    m_beneath = other;
    if (other) {
        m_beneath_links = std::make_unique<QObject>();
        QObject* links = m_beneath_links.get();
        // The other map's cells are this map's cells of the same place.
        connect(other, &MapWindow::cells_changed, links, [this](const QRect& cells) { redraw_cells(cells); });
        connect(other, &MapWindow::map_loaded, links, [this] { attach_beneath(); });
        connect(other, &MapWindow::pictures_changed, links, [this] { attach_beneath(); });
        // Its grid goes with it: nothing is drawn beneath from then on.
        connect(other, &QObject::destroyed, links, [this] {
            m_renderer.set_beneath(nullptr, nullptr, 0, 1.0);
            m_frame.forget();
            redraw_view();
        });
    }
    if (!m_beneath_bar) {
        m_beneath_bar = new QToolBar(tr("Textures Beneath"), this);
        m_beneath_bar->setObjectName(QStringLiteral("beneath_bar"));
        auto* label = new QLabel(tr("Objects "), m_beneath_bar);
        auto* slider = new QSlider(Qt::Horizontal, m_beneath_bar);
        slider->setObjectName(QStringLiteral("beneath_opacity"));
        slider->setRange(0, 100);
        slider->setMaximumWidth(160);
        slider->setValue(static_cast<int>(std::lround(m_beneath_opacity * 100)));
        slider->setToolTip(tr("How much the objects cover the textures beneath them"));
        label->setBuddy(slider);
        m_beneath_bar->addWidget(label);
        m_beneath_bar->addWidget(slider);
        connect(slider, &QSlider::valueChanged, this, [this](int percent) { set_beneath_opacity(percent / 100.0); });
        addToolBar(Qt::TopToolBarArea, m_beneath_bar);
    }
    m_beneath_bar->setVisible(other != nullptr);
    attach_beneath();
}

void MapWindow::set_beneath_opacity(double opacity) {
    m_beneath_opacity = std::clamp(opacity, 0.0, 1.0);
    if (m_beneath_bar)
        if (auto* slider = m_beneath_bar->findChild<QSlider*>(QStringLiteral("beneath_opacity"))) {
            const QSignalBlocker quiet(slider);
            slider->setValue(static_cast<int>(std::lround(m_beneath_opacity * 100)));
        }
    attach_beneath();
}

void MapWindow::attach_beneath() {
    MapWindow* other = m_beneath;
    if (other && !other->map_file().empty()) {
        m_renderer.set_beneath(&other->grid(), &other->map_file(), other->config().overlay_above, m_beneath_opacity);
        m_renderer.clear_beneath_pictures();
        for (int v = 0; v < 256; ++v) {
            const QImage picture = other->cell_picture(v);
            if (!picture.isNull()) m_renderer.set_beneath_picture(v, picture);
        }
    } else {
        m_renderer.set_beneath(nullptr, nullptr, 0, 1.0);
    }
    m_frame.forget();  // the pixels stand for something else now
    redraw_view();
}
