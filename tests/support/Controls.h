#pragma once

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QtGlobal>

#include <map>
#include <vector>

// Tests find a window's controls as the author meets them, by their names: every control carries its designed name
// (CWGrid, BitBtn1, mmoIntro, actSave, edtTitle) as its object name.
namespace velmora::testing {

/* the control of parent (or of a window or menu inside it) named name, of type T; the test stops when there is
   none */
template <class T> T* control(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

/* The named objects of a window as they are now, the window's own and not those of a dialog shown over it (whose
   names may be the same: mmoIntro, btnOK). */
class NamedObjects {
public:
    explicit NamedObjects(const QObject& window) { collect(window); }

    /* the object named name, of type T; null when there is none */
    template <class T> T* find(const QByteArray& name) const
    {
        const auto found = m_objects.find(QString::fromLatin1(name));
        return found == m_objects.end() ? nullptr : qobject_cast<T*>(found->second);
    }

    /* the object named name, of type T; the test stops when there is none */
    template <class T> T* get(const QByteArray& name) const
    {
        T* object = find<T>(name);
        if (!object)
            qFatal("no %s named %s", T::staticMetaObject.className(), name.constData());
        return object;
    }

    /* sets member to the object named name: get(), or find() when optional */
    template <class T> void fill(T*& member, const QByteArray& name, bool optional = false) const
    {
        member = optional ? find<T>(name) : get<T>(name);
    }

private:
    void collect(const QObject& parent)
    {
        for (QObject* child : parent.children()) {
            if (qobject_cast<QDialog*>(child))
                continue;
            if (!child->objectName().isEmpty())
                m_objects.emplace(child->objectName(), child);
            collect(*child);
        }
    }

    std::map<QString, QObject*> m_objects;
};

/* The clue editor's (TfrmAddClues) tables and its OK button, found by their names when it is made; ExtraGrids the
   tables of the puzzle's other clue lists, in its order. */
struct ClueEditorControls {
    explicit ClueEditorControls(const QDialog& editor)
    {
        const NamedObjects objects(editor);
        objects.fill(AcrossGrid, "AcrossGrid");
        objects.fill(DownGrid, "DownGrid");
        objects.fill(btnOK, "btnOK");
        for (int list = 1; QTableView* table = objects.find<QTableView>("ExtraGrid" + QByteArray::number(list)); ++list)
            ExtraGrids.push_back(table);
    }

    QTableView* AcrossGrid = nullptr;
    QTableView* DownGrid = nullptr;
    QPushButton* btnOK = nullptr;
    std::vector<QTableView*> ExtraGrids;
};

} // namespace velmora::testing
