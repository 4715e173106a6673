/*
 * Stands in for a list control in memory, so a test can read back what a loader put there. A
 * loader adds a text, asks NewIndex where it landed and sets the code at that index; until then
 * the entry holds -1.
 */
#pragma once

#include "Erro.h"
#include "ListaDeCodigos.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace teste {

// A list control that keeps "text=code" entries; it may sort them as it adds
// them, or fail on every call as a control of another kind would.
class ListaGravada : public ListaDeCodigos {
public:
    void Clear() override
    {
        falharSePedido();
        entradas.clear();
        ++limpezas;
    }
    void AddItem(const QString& texto) override
    {
        falharSePedido();
        auto pos = entradas.end();
        // Sorted adding needs entries already in order, so set ordenada before the first add; an
        // equal text goes after the one present.
        if (ordenada)
            pos = std::upper_bound(entradas.begin(), entradas.end(), texto,
                                   [](const QString& t, const auto& e) { return t < e.first; });
        m_novo = static_cast<int>(pos - entradas.begin());
        entradas.insert(pos, {texto, -1});
    }
    int NewIndex() const override
    {
        falharSePedido();
        return m_novo;
    }
    void setItemData(int indice, int32_t codigo) override
    {
        falharSePedido();
        // An index out of range, such as the initial -1, throws std::out_of_range.
        entradas.at(static_cast<size_t>(indice)).second = codigo;
    }

    QStringList itens() const
    {
        QStringList r;
        for (const auto& [texto, codigo] : entradas)
            r << QStringLiteral("%1=%2").arg(texto, QString::number(codigo));
        return r;
    }

    bool ordenada = false;
    int32_t falha = 0;
    int limpezas = 0;
    std::vector<std::pair<QString, int32_t>> entradas;

private:
    // Runs before any change, so a failing call leaves entries and limpezas alone.
    void falharSePedido() const
    {
        if (falha)
            throw Erro(falha, QStringLiteral("controle"));
    }
    int m_novo = -1;
};

}  // namespace teste
