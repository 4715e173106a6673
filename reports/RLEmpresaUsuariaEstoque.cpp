/*
 * Prints the stock ledger (cardex) as it stands now or at a reference date, in a variant chosen by
 * two flags for positive and negative stock. Both entry points look the flags up in one table of
 * member pointers and call the variant found, which goes through daEmpresa with its own layout,
 * command and title. The dated entry first queries the company and has its consolidated stock
 * prepared for the date. The dated variants don't do this themselves, so calling one directly
 * skips the preparation.
 */
#include "RLEmpresaUsuaria.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "Relogio.h"
#include "TituloDoPeriodo.h"
#include "VOSistema.h"

namespace {

// Read from Relogio at each call, so a title carries the day of its own run.
QString hoje()
{
    return diaDoTitulo(Relogio::atual().agora());
}

}  // namespace

// Which variant each pair of flags runs, now and at a date.
struct RLEmpresaUsuaria::VarianteDoCardex {
    bool positivo, negativo;
    void (RLEmpresaUsuaria::*atual)();
    void (RLEmpresaUsuaria::*antigo)(const QDateTime&);
};

// Compares both flags exactly. Positive without negative, for instance, passes over the first row
// and stops at the second, giving the Positivo pair. The returned pointer stays valid because the
// table is static.
const RLEmpresaUsuaria::VarianteDoCardex* RLEmpresaUsuaria::varianteDoCardex(bool positivo, bool negativo)
{
    static const VarianteDoCardex variantes[] = {
        {true, true, &RLEmpresaUsuaria::RelatorioCardexAtualTodos, &RLEmpresaUsuaria::RelatorioCardexAntigoTodos},
        {true, false, &RLEmpresaUsuaria::RelatorioCardexAtualPositivo, &RLEmpresaUsuaria::RelatorioCardexAntigoPositivo},
        {false, true, &RLEmpresaUsuaria::RelatorioCardexAtualNegativo, &RLEmpresaUsuaria::RelatorioCardexAntigoNegativo},
    };
    for (const VarianteDoCardex& v : variantes)
        if (v.positivo == positivo && v.negativo == negativo)
            return &v;
    // Neither flag set matches no row: the callers test for null and print nothing.
    return nullptr;
}

void RLEmpresaUsuaria::RelatorioCardexAtual(bool Ic_IncluirEstoquePositivo, bool Ic_IncluirEstoqueNegativo)
{
    membro("RelatorioCardexAtual", [&] {
        if (const VarianteDoCardex* v = varianteDoCardex(Ic_IncluirEstoquePositivo, Ic_IncluirEstoqueNegativo))
            (this->*v->atual)();
    });
}

// The last closing read again decides the build: a day after it has the open
// days' ledger recomputed first.
void RLEmpresaUsuaria::RelatorioCardexAntigo(const QDateTime& Dt_Referencia, bool Ic_IncluirEstoquePositivo,
                                             bool Ic_IncluirEstoqueNegativo, Andamento& ObAndamento)
{
    membro("RelatorioCardexAntigo", [&] {
        BOSistema& sistema = ObBOSistema();
        BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
        // The bracket covers the company's query alone; it is closed before the stock preparation
        // starts.
        ConexaoAberta colchete(sistema.ObVO(), QStringLiteral("RLEmpresaUsuaria.RelatorioCardexAntigo"));
        empresa.Consultar(false);
        colchete.fechar();
        // The comparison is strict: with the last closing on 10 March, a reference of the same
        // moment takes the closed route and one of 11 March the open one. Either preparation runs
        // before the flags are looked at, even if no variant follows.
        if (Dt_Referencia > empresa.ObVO().Dt_UltimoFechamento)
            empresa.PreparaEstoqueConsolidado(Dt_Referencia, ObAndamento, true);
        else
            empresa.PreparaEstoqueConsolidadoFechado(Dt_Referencia, ObAndamento);
        if (const VarianteDoCardex* v = varianteDoCardex(Ic_IncluirEstoquePositivo, Ic_IncluirEstoqueNegativo))
            (this->*v->antigo)(Dt_Referencia);
    });
}

// #nome hands daEmpresa the method's own name as text. The sufixo expression is pasted into the
// body, so hoje() runs at each call and not once at start-up.
#define VEXO_CARDEX_ATUAL(nome, fabrica, comando, sufixo)                                                         \
    void RLEmpresaUsuaria::nome()                                                                                \
    {                                                                                                            \
        daEmpresa(#nome, fabrica, comando, {}, sufixo);                                                           \
    }

VEXO_CARDEX_ATUAL(RelatorioCardexAtualTodos, RelCardex3, "Cardex3_Grouping",
                  QStringLiteral("ESTOQUE EXISTENTE EM:") + hoje()
                      + QStringLiteral(" SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA"))
VEXO_CARDEX_ATUAL(RelatorioCardexAtualPositivo, RelCardex4, "Cardex4_Grouping",
                  QStringLiteral("ESTOQUE EXISTENTE EM:") + hoje()
                      + QStringLiteral("(SOMENTE POSITIVO) SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA "))
VEXO_CARDEX_ATUAL(RelatorioCardexAtualNegativo, RelCardex5, "Cardex5_Grouping",
                  QStringLiteral("ESTOQUES EXISTENTES EM:") + hoje()
                      + QStringLiteral("(SOMENTE NEGATIVO) SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA"))

#undef VEXO_CARDEX_ATUAL

#define VEXO_CARDEX_ANTIGO(nome, fabrica, comando, sufixo)                                                       \
    void RLEmpresaUsuaria::nome(const QDateTime& Dt_Referencia)                                                 \
    {                                                                                                            \
        daEmpresa(#nome, fabrica, comando, {Dt_Referencia},                                                      \
                  QStringLiteral("ESTOQUE EXISTENTE EM:") + diaDoTitulo(Dt_Referencia) + QStringLiteral(sufixo));  \
    }

VEXO_CARDEX_ANTIGO(RelatorioCardexAntigoTodos, RelCardex6, "Cardex6_Grouping", "")
VEXO_CARDEX_ANTIGO(RelatorioCardexAntigoPositivo, RelCardex7, "Cardex7_Grouping", " (SOMENTE POSITIVO)")
VEXO_CARDEX_ANTIGO(RelatorioCardexAntigoNegativo, RelCardex8, "Cardex8_Grouping", " (SOMENTE NEGATIVO)")

#undef VEXO_CARDEX_ANTIGO
