// A module planted where Velmora must not load it: a Qt plugin of no kind Velmora knows that, loaded, makes the
// file VELMORA_TEST_PLANTED_MARK names as it is loaded, before any of its functions is called, as any library's own
// start-up code could do anything with the rights of the program that loads it.
#include <QObject>
#include <QtPlugin>

#include <cstdio>
#include <cstdlib>

namespace {
struct Mark {
    Mark()
    {
        if (const char* path = std::getenv("VELMORA_TEST_PLANTED_MARK")) {
            if (std::FILE* file = std::fopen(path, "w"))
                std::fclose(file);
        }
    }
};
const Mark mark;
} // namespace

class PlantedModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "invalid.velmora.test.PlantedModule")
};

#include "PlantedModule.moc"
