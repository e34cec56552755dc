/*
 * Holds the dock descriptors in a static vector built at the first call, so the returned reference
 * stays valid until the program ends.
 */
#include "app/dock_list.h"

#include "app/tile_editor_dock.h"
#include "map/window/map_docks.h"
#include "map/window/tile_usage_view.h"
#include "rules/window/rules_docks.h"
#include "view3d/module/view3d_dock.h"

const std::vector<const DockDescriptor*>& dock_list() {
    static const std::vector<const DockDescriptor*> docks = {
        &kPaletteDock, &kOverviewDock,  &kTileUsageDock, &kTileEditorDock,
        &kView3DDock,  &kMaterialsDock, &kRulesDock,     &kProblemsDock,
    };
    return docks;
}
