#pragma once

#include <QObject>
#include <QString>

namespace velmora {

/* object with name as its object name: a control's designed name (CWGrid, btnAddClues), by which tests find it */
template <class T> T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

} // namespace velmora
