#pragma once

#include "BO.h"
#include "DALProduto.h"
#include "VOProduto.h"

#include <memory>

class BOContaContabil;
class BOGrupoNBM;
class BOGrupoProduto;
class BONaturezaProduto;
class QDateTime;
namespace db {
class Recordset;
}

// A product or service of a user company under the tax rules: its group, NBM
// group, nature and contribution-margin account are related objects that
// follow the record's codes; its stock members read the ledger and bring it
// back in line with the stored stock. Incluir generates the code. Until a
// caller hands one in, the product works with a system object of its own.
class BOProduto : public BO<VOProduto, DALProduto> {
public:
    BOProduto();
    ~BOProduto() override;

    // Also hands the system object to the four related objects.
    void setObBOSistema(BOSistema* sistema) override;

    // Each read brings the related object in line with the record first; a
    // code that names no row leaves it empty. Setting one reads nothing.
    BOGrupoProduto& ObBOGrupoProduto() const;
    void setObBOGrupoProduto(std::shared_ptr<BOGrupoProduto> grupo);
    BOGrupoNBM& ObBOGrupoNBM() const;
    void setObBOGrupoNBM(std::shared_ptr<BOGrupoNBM> grupo);
    BONaturezaProduto& ObBONaturezaProduto() const;
    void setObBONaturezaProduto(std::shared_ptr<BONaturezaProduto> natureza);
    // The account of Cd_ContaMargemContribuicao in the user company's chart.
    BOContaContabil& ObBOContaMargemContribuicao() const;
    void setObBOContaMargemContribuicao(std::shared_ptr<BOContaContabil> conta);

    // Validates for a query (the company, and a code or a bar code), then
    // reads by code or bar code; with Ic_ConsultaUltimoCusto also the last
    // purchase cost.
    VOProduto& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false, bool Ic_ConsultaUltimoCusto = true);

    // The stock, average cost and ICMS credit just before the day.
    bool UltimoEstoqueDeKardexAtualizado(const QDateTime& Dt_InicialDeAtualizacao, float& Qt_Estoque,
                                         float& Vl_CustoMedio, float& Vl_CredIcmsMedio);
    // Rewrites the ledger from the day and checks it against the stock, up
    // to four rounds; true once it agrees.
    bool AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, bool Ic_AtualizarKardex = true);
    // Only for a record whose stock is asked for (Ic_MostrarEstoque): reloads
    // the product, then checks the ledger and rewrites it while it disagrees,
    // up to four rounds; true once it agrees.
    bool ConferirECorrigirEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao);
    // The queries of the product's data access; the caller holds the connection.
    db::Recordset rsEstoque(const QDateTime& Dt_Movimento);
    db::Recordset rsKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    db::Recordset rsKardexNegativo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The ledger stock at the end of the day; 0 when the ledger has none.
    float QuantidadeEstoqueEmDeterminadaData(const QDateTime& Dt_Movimento);
    // The fuelling sums of the day, 0 when none.
    float SomaDeAbastecimentoDoDiaBaixadoEmOutraData(const QDateTime& Dt_Termino);
    float SomaDeAbastecimentoDeOutraDataBaixadoNoDia(const QDateTime& Dt_Termino);
    // What the fuel book has taken out by the day's end and the ledger not yet.
    float SomaDeAbastecimentoAindaNoKardex(const QDateTime& Dt_Termino);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void regrasFiscais(FalhasDeValidacao& falhas) const;
    void regrasDosRelacionados(FalhasDeValidacao& falhas) const;
    bool confirmar(const QString& pergunta) const;
    float lerUmValor(const char* membro, const QString& campo, db::Recordset (DALProduto::*consulta)(const QDateTime&),
                     const QDateTime& data);

    std::unique_ptr<BOSistema> m_sistemaProprio;
    std::shared_ptr<BOGrupoProduto> m_grupo;
    std::shared_ptr<BOGrupoNBM> m_grupoNBM;
    std::shared_ptr<BONaturezaProduto> m_natureza;
    std::shared_ptr<BOContaContabil> m_conta;
};
