// A module planted where Velmora must not load it: loaded, it makes the file that VELMORA_TEST_PLANTED_MARK names as
// it is loaded, before any of its functions is called, as any library's own start-up code could do anything. It is a
// Qt plugin of no kind Velmora knows.
#include <QObject>
#include <QtGlobal>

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

extern "C" Q_DECL_EXPORT QObject* qt_plugin_instance()
{
    static QObject root;
    return &root;
}
