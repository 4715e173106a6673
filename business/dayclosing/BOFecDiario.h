#pragma once

#include "BO.h"
#include "DALFecDiario.h"
#include "ReparoSemCardex.h"
#include "VOFecDiario.h"

#include <cstdint>
#include <functional>

class AchadosDoDia;
class Andamento;
class Currency;
class Variant;
class BOLmc;
class BOProduto;
class QDateTime;
namespace db {
class Recordset;
}

// The day closing of the record's company and day: its checks and repairs,
// the fuel book, the stock-ledger rewrite, the result postings and the
// closing record. Each check appends its findings to Ds_Resultado and
// returns True when it found nothing.
class BOFecDiario : public BO<VOFecDiario, DALFecDiario> {
public:
    BOFecDiario();

    Variant VerificarSomaDeCupomEItens(QString& Ds_Resultado);
    bool VerificarItemNotaSaidaSemCardex(QString& Ds_Resultado);
    bool VerificarItemNotaEntradaSemCardex(QString& Ds_Resultado);
    bool VerificarItemCupomFiscalSemCardex(QString& Ds_Resultado);
    bool VerificarSequenciaDeAbastecimentos(QString& Ds_Resultado);
    bool VerificarBaixaAbastecimentoDuplicidade(QString& Ds_Resultado);
    bool VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(QString& Ds_Resultado);
    bool VerificarSequenciaDeVendasComGtEcf(QString& Ds_Resultado);
    bool VerificarRecebimentos(QString& Ds_Resultado);
    bool VerificarRecebimentosETroco(QString& Ds_Resultado);
    bool VerificarCupomSemRecebimento(QString& Ds_Resultado);
    bool VerificarRecebimentoSemCupom(QString& Ds_Resultado);
    bool VerificarQuantidadeBaixaEAbastecimento(QString& Ds_Resultado);
    bool VerificarTodasEntradasForamConcluidas(QString& Ds_Resultado);
    bool VerificarExisteCaixaNaoFechado(QString& Ds_Resultado);

    // Saves the record as the caller left it; Ds_Resultado is not touched.
    bool IncluirFechamentoDiario(QString& Ds_Resultado);

    // Rewrites the ledger of every product with ledger rows on the record's
    // day from Dt_InicialDeAtualizacao, checks it (four times at most, each
    // with a larger tolerance) and, with the switch, books the difference
    // between a fuel's book page and its ledger. False, the later products
    // left alone, when a product's starting values or rewrite fail or its
    // fourth check does (Ds_Resultado then holds that check's text).
    bool VerificarProdutosVendidosEAtualizaEstoqueKardex(const QDateTime& Dt_InicialDeAtualizacao,
                                                         QString& Ds_Resultado, bool Ic_AtualizarKardex = true,
                                                         bool Ic_AjustarDiferencaLmcEKardex = false);
    // The same for every product with ledger rows from the day on, without
    // the adjustment; each failure is raised as 0x80040660.
    bool VerificarTodosProdutosVendidosEAtualizarEstoque(const QDateTime& Dt_InicialDeAtualizacao,
                                                         QString& Ds_Resultado);

    // Removes the product's purchase and sale rows that no document points
    // to, then rewrites its ledger from the day starting from the three
    // values (which come back as carried). A failing step is run again, at
    // most three repeats in all. False when the removal reports False.
    bool AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, float& Qt_EstoqueAnt,
                               float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt, bool Ic_AtualizarKardex = true);
    // Deletes, through the ledger object (which takes each back off the
    // stock), the rows RsCardexSemVenda lists.
    bool ExcluirCardexSemVenda(int32_t Cd_Produto, QString& Ds_Resultado);
    // The product's stock against its ledger, under a 240-second time-out
    // that is 30 seconds again afterwards.
    bool ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, QString& Ds_Resultado,
                                int16_t Qt_Tentativas);

    // The record's day of the fuel book for its company: every page with its
    // losses and gains, stored whole or not at all. False when a page failed
    // its rules (stored all the same, its line in Ds_Resultado) or the day
    // is closed.
    bool IncluirLmc(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado);
    // Withdraws that day's pages and their losses and gains, whole or not at all.
    bool ExcluirLmc(QString& Ds_Resultado);

    bool IncluirMapaResumoECF();
    bool TransferenciaAutomaticaEmbalagem(int32_t Cd_Produto, const Currency& Qt_Estoque);
    bool ApurarResultado(QString& Ds_Resultado);
    db::Recordset Rs_SomaResultado();

private:
    enum class Atualizacao { Feita, SemEstoqueAnterior, NaoAtualizada, Abortada };

    // One product of a walk: starting values, rewrite and check, the check
    // repeated with attempts 1 to 3; the first walk starts each repeat
    // from an empty text.
    Atualizacao atualizarProduto(BOProduto& produto, const QDateTime& Dt_InicialDeAtualizacao, QString& Ds_Resultado,
                                 bool Ic_AtualizarKardex, bool Ic_Ajustar, bool Ic_LimparTextoEntreTentativas);
    // What a product that did not get through its update tells.
    static QString textoDaFalha(Atualizacao falha, int32_t Cd_Produto);
    // The walk over the products of `rs`, the window updated per product.
    template <class Contador, class Legenda, class PorProduto>
    bool percorrer(db::Recordset& rs, BOProduto& produto, Andamento* janela, const Legenda& legenda,
                   const PorProduto& porProduto);
    bool AjustarDiferencaLmcEKardex(BOProduto& produto);
    // The product's ledger rewritten from the record's day on.
    void reescreverDesdeODia(BOProduto& produto);

    // One transaction (a caller's is joined) over the work on a BOLmc set to
    // the record's company and day, after the company's row was read locked.
    bool diaDoLivro(const char* membro, const std::function<bool(BOLmc&)>& trabalho);

    // The record's one rule: a company.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // A check of the day under its member's error handler: `corpo` notes its
    // findings, each after `separador` when the text already holds some;
    // True when it noted none.
    bool verificar(const char* membro, QString& Ds_Resultado, const QString& separador,
                   const std::function<void(AchadosDoDia&)>& corpo);
    // The rows of `consulta`, fetched inside the member's own bracket.
    db::Recordset buscar(const char* membro, const std::function<db::Recordset()>& consulta);

    // The repair of the items `consulta` lists for the record's day, as
    // ReparoSemCardex makes it, under the member's handler; always True.
    bool repararSemCardex(const char* membro, db::Recordset (DALFecDiario::*consulta)(const QDateTime&),
                          const ReparoSemCardex::Especie& especie);
};
