#pragma once

#include "AlteradorDeEsquema.h"
#include "QuadroDoPasso.h"

#include <QList>
#include <QStringList>

#include <functional>

// One statement of a step: a change through the helper or a text sent as it is.
using OperacaoDoPasso = std::function<void(QuadroDoPasso&)>;

inline OperacaoDoPasso criarTabela(const Tabela& tabela)
{
    return [=](QuadroDoPasso& p) { p.alterador().criarTabela(tabela); };
}

inline OperacaoDoPasso indice(const char* tabela, const char* nome, const QStringList& colunas)
{
    return [=](QuadroDoPasso& p) { p.alterador().criarIndice(QLatin1String(tabela), {QLatin1String(nome), colunas}); };
}

// Added WITH CHECK unless told otherwise: a row naming a missing parent
// refuses it. Without parent columns it names the parent's key.
inline OperacaoDoPasso estrangeira(const char* tabela, const char* nome, const QStringList& colunas, const char* pai,
                                   const QStringList& colunasPai = {},
                                   AlteradorDeEsquema::Verificacao verificacao = AlteradorDeEsquema::Verificacao::Verificar)
{
    return [=](QuadroDoPasso& p) {
        p.alterador().adicionarEstrangeira(QLatin1String(tabela),
                                           {QLatin1String(nome), colunas, QLatin1String(pai), colunasPai}, verificacao);
    };
}

inline OperacaoDoPasso chave(const char* tabela, const QStringList& colunas)
{
    return [=](QuadroDoPasso& p) { p.alterador().adicionarChavePrimaria(QLatin1String(tabela), colunas); };
}

inline OperacaoDoPasso coluna(const char* tabela, const char* nome, TipoColuna tipo)
{
    return [=](QuadroDoPasso& p) { p.alterador().adicionarColuna(QLatin1String(tabela), colunaNula(QLatin1String(nome), tipo)); };
}

inline OperacaoDoPasso comando(const QString& sql)
{
    return [=](QuadroDoPasso& p) { p.executar(sql); };
}

// Each statement after an opening of its own, the first failure ending the
// step; the bracket closed once after the last.
inline void emSequencia(QuadroDoPasso& p, const QList<OperacaoDoPasso>& operacoes)
{
    for (const OperacaoDoPasso& operacao : operacoes) {
        p.abrir();
        operacao(p);
    }
    p.fechar();
}

// The statements on the connection the driver holds, without openings of
// the step's own; the bracket closed once after the last.
inline void semAbrir(QuadroDoPasso& p, const QList<OperacaoDoPasso>& operacoes)
{
    for (const OperacaoDoPasso& operacao : operacoes) operacao(p);
    p.fechar();
}

// Each statement within an opening and a closing of its own, the bracket
// closed once more at the end.
inline void cadaUmFechado(QuadroDoPasso& p, const QList<OperacaoDoPasso>& operacoes)
{
    for (const OperacaoDoPasso& operacao : operacoes) {
        p.abrir();
        operacao(p);
        p.fechar();
    }
    p.fechar();
}

// Each operation after an opening of its own, every failure of either
// passed over; the bracket closed once after the last.
inline void tolerante(QuadroDoPasso& p, const QList<OperacaoDoPasso>& operacoes)
{
    for (const OperacaoDoPasso& operacao : operacoes) {
        p.tentar([&] { p.abrir(); });
        p.tentar([&] { operacao(p); });
    }
    p.tentar([&] { p.fechar(); });
}
