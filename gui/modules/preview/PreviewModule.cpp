// The preview module (libvelmora_preview.so): the export command's preview server, with Qt Network, loaded at the
// first export to the web.
#include "gui/webexport/PreviewService.h"
#include "preview/PreviewServer.h"

#include <QtPlugin>

namespace velmora {

namespace {
class ServerPreview : public PreviewService {
public:
    bool start() override { return m_server.start(); }
    bool isListening() const override { return m_server.isListening(); }
    QString errorString() const override { return m_server.errorString(); }
    void serve(const ExportFiles& files) override { m_server.serve(files); }
    QUrl urlOf(const QString& path) const override { return m_server.urlOf(path); }

private:
    PreviewServer m_server;
};
} // namespace

class PreviewServerModule : public QObject, public PreviewModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_PREVIEW_MODULE_IID)
    Q_INTERFACES(velmora::PreviewModule)
public:
    std::unique_ptr<PreviewService> createPreview() override { return std::make_unique<ServerPreview>(); }
};

} // namespace velmora

#include "PreviewModule.moc"
