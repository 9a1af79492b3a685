#pragma once

#include "core/webexport/WebExport.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace velmora {

/* The preview of the last export over HTTP on this computer (preview/PreviewServer.h), as the export command sees
   it. Made by the preview module, so that Qt Network is loaded only when an export is first made. */
class PreviewService {
public:
    virtual ~PreviewService() = default;

    /* listens, unless it already does; returns whether it listens. After a failure errorString() says why and the
       next call tries again */
    virtual bool start() = 0;
    virtual bool isListening() const = 0;
    virtual QString errorString() const = 0;
    /* serves the three pages of files from now on, in place of those of any earlier export */
    virtual void serve(const ExportFiles& files) = 0;
    /* the page's address at the server; an empty URL unless the server listens and serves the page at path */
    virtual QUrl urlOf(const QString& path) const = 0;
};

/* What the preview module's root object implements: a new preview, not listening yet, for each caller. */
class PreviewModule {
public:
    virtual ~PreviewModule() = default;
    virtual std::unique_ptr<PreviewService> createPreview() = 0;
};

} // namespace velmora

#define VELMORA_PREVIEW_MODULE_IID "org.velmora.PreviewModule/1"
Q_DECLARE_INTERFACE(velmora::PreviewModule, VELMORA_PREVIEW_MODULE_IID)
