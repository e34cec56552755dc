// The geodata's module built into the test program: the loader finds it
// among the static plugins instead of loading groundloom-geo.so.
#include <QtPlugin>

Q_IMPORT_PLUGIN(GeoPlugin)
