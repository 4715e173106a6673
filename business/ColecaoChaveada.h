#pragma once

#include "Erro.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

// The keyed collection of the library's business-object collections: items
// under text keys (compared without regard to letter case, as the runtime's
// collection did), in the order they were added. A key it
// lacks fails with 5, a key it already holds with 457, as the runtime's
// collection did.
template <class T>
class ColecaoChaveada {
public:
    using Entrada = std::pair<QString, std::shared_ptr<T>>;

    int32_t Count() const { return static_cast<int32_t>(m_itens.size()); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

    const std::shared_ptr<T>& Item(const QString& Key) const { return achar(Key)->second; }
    void Add(std::shared_ptr<T> item, const QString& Key)
    {
        if (procurar(Key) != m_itens.end())
            throw Erro::doRuntime(ErroNumero::ChaveJaAssociada);
        m_itens.emplace_back(Key, std::move(item));
    }
    void Remove(const QString& Key) { m_itens.erase(achar(Key)); }

private:
    typename std::vector<Entrada>::const_iterator procurar(const QString& Key) const
    {
        auto i = m_itens.begin();
        while (i != m_itens.end() && i->first.compare(Key, Qt::CaseInsensitive) != 0)
            ++i;
        return i;
    }
    typename std::vector<Entrada>::const_iterator achar(const QString& Key) const
    {
        auto i = procurar(Key);
        if (i == m_itens.end())
            throw Erro::doRuntime(ErroNumero::ArgumentoInvalido);
        return i;
    }

    std::vector<Entrada> m_itens;
};
