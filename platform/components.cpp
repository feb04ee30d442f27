#include "platform/components.h"

#include <QScrollArea>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace platform {
namespace {

// Owner -> owned components in registration order, and component -> owner. Entries leave the maps when
// their object is destroyed, so a reused address never meets stale data.
struct owner_registry {
    std::unordered_map<const QObject*, std::vector<QPointer<QObject>>> owned;
    std::unordered_map<const QObject*, QObject*> owner;
    std::unordered_set<const QObject*> watched;

    void watch(QObject* object)
    {
        if (!watched.insert(object).second) return;
        QObject::connect(object, &QObject::destroyed, [this](QObject* gone) { forget(gone); });
    }

    void take_off_owner(const QObject* component)
    {
        const auto it = owner.find(component);
        if (it == owner.end()) return;
        const auto list = owned.find(it->second);
        if (list != owned.end())
            std::erase_if(list->second, [component](const QPointer<QObject>& c) { return c.data() == component; });
        owner.erase(it);
    }

    void forget(QObject* gone)
    {
        watched.erase(gone);
        take_off_owner(gone);
        const auto list = owned.find(gone);
        if (list == owned.end()) return;
        const std::vector<QPointer<QObject>> components = std::move(list->second);
        owned.erase(list);
        // An owner takes the components it owns with it.
        for (const QPointer<QObject>& c : components) {
            if (!c) continue;
            owner.erase(c.data());
            delete c.data();
        }
    }
};

owner_registry& registry()
{
    static owner_registry* r = new owner_registry;  // never destroyed: objects may outlive static teardown
    return *r;
}

}  // namespace

void set_owner(QObject* component, QObject* owner)
{
    owner_registry& r = registry();
    r.take_off_owner(component);
    if (!owner) return;
    r.watch(component);
    r.watch(owner);
    r.owner[component] = owner;
    r.owned[owner].emplace_back(component);
}

QObject* owner_of(const QObject* component)
{
    const auto& map = registry().owner;
    const auto it = map.find(component);
    return it == map.end() ? nullptr : it->second;
}

std::vector<QObject*> owned_components(const QObject* owner)
{
    std::vector<QObject*> result;
    const auto& map = registry().owned;
    const auto it = map.find(owner);
    if (it == map.end()) return result;
    for (const QPointer<QObject>& c : it->second)
        if (c) result.push_back(c.data());
    return result;
}

QObject* find_component(const QObject* owner, const QString& name)
{
    if (name.isEmpty()) return nullptr;
    const auto& map = registry().owned;
    const auto it = map.find(owner);
    if (it == map.end()) return nullptr;
    for (const QPointer<QObject>& c : it->second)
        if (c && c->objectName().compare(name, Qt::CaseInsensitive) == 0) return c.data();
    return nullptr;
}

void release_component(QObject* component)
{
    if (!component) return;
    registry().take_off_owner(component);
    component->setObjectName(QString());
    if (auto* widget = qobject_cast<QWidget*>(component)) widget->hide();
    component->deleteLater();
}

void release_owned_components(const QObject* owner)
{
    for (QObject* c : owned_components(owner)) release_component(c);
}

QWidget* client_area(QWidget* host)
{
    if (auto* scroll = qobject_cast<QScrollArea*>(host); scroll && scroll->widget()) return scroll->widget();
    return host;
}

int tag_of(const QObject* component)
{
    return component ? component->property("k316_tag").toInt() : 0;
}

void set_tag(QObject* component, int tag)
{
    component->setProperty("k316_tag", tag);
}

void set_hint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

QString hint_of(const QWidget* control)
{
    return control->statusTip();
}

}  // namespace platform
