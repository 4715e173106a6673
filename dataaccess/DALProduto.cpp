#include "DALProduto.h"

#include "Currency.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QDateTime>

namespace {

double numeroOuZero(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// The day's first and last second, as a fuelling's end moment is compared.
QString inicioDoDia(const QDateTime& dia)
{
    return DALModulo::DateSemHoraToSql(dia);
}
QString fimDoDia(const QDateTime& dia)
{
    return DALModulo::DateComHoraToSql(Data::civil(dia.date(), QTime(23, 59, 59)));
}

}  // namespace

DALProduto::DALProduto()
    : DAL("DALProduto", "Produto",
          {{{"Cd_PessoaUsuaria", "Cd_Produto"}}, {{"Cd_CodBarras"}, DALBase::UsoConsultar}}, {"Cd_Produto"})
{
}

QString DALProduto::origemDaInclusao() const
{
    return QStringLiteral("Select * From Produto Where Cd_PessoaUsuaria = 0 and Cd_Produto = 0");
}

VOProduto& DALProduto::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro, bool Ic_ConsultaUltimoCusto)
{
    DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    if (Ic_ConsultaUltimoCusto)
        ObVO().Vl_CustoUltimo = UltimoCusto();
    return ObVO();
}

// The unit value of the newest purchase entry; 0 without one.
Currency DALProduto::UltimoCusto()
{
    return protegido("UltimoCusto", [&] {
        const QString sql = QStringLiteral("SELECT   Vl_Unitario\r"
                                           "FROM     Cardex\r"
                                           "WHERE    Cd_PessoaUsuaria = %1\r"
                                           "         And Cd_Produto = %2\r"
                                           "         And No_Tipo = %3\r"
                                           "ORDER BY Dt_Emissao desc\r")
                                .arg(ObVO().Cd_PessoaUsuaria)
                                .arg(ObVO().Cd_Produto)
                                .arg(static_cast<int>(EntradaCompras))
                            + DialetoSql::limit(1);
        db::Recordset rs = abrir(sql);
        return rs.Eof() ? Currency() : Currency::deDouble(numeroOuZero(rs.valor(QStringLiteral("Vl_Unitario"))));
    });
}

void DALProduto::Alterar(bool Ic_Salvando)
{
    DAL::Alterar(Ic_Salvando);
    protegido("Alterar", [&] {
        executar(QStringLiteral("Update Bomba\r"
                                "Set    Fl_AlterarPrecoAutomacao = %1\r"
                                "WHERE  Cd_Produto = %2")
                     .arg(DialetoSql::boolean(true))
                     .arg(ObVO().Cd_Produto));
    });
}

bool DALProduto::UltimoEstoqueDeKardexAtualizado(const QDateTime& Dt_InicialDeAtualizacao, float& Qt_Estoque,
                                                  float& Vl_CustoMedio, float& Vl_CredIcmsMedio)
{
    return protegido("UltimoEstoqueDeKardexAtualizado", [&] {
        const VOProduto& vo = ObVO();
        db::Recordset rs = abrir(QStringLiteral("SELECT   Produto.Qt_EstoqueInicial,\r"
                                                "         Produto.Vl_CustoMedioInicial,\r"
                                                "         Produto.Vl_CredIcmsMedioInicial\r"
                                                "FROM     Produto\r"
                                                "WHERE    Produto.Cd_PessoaUsuaria = %1\r"
                                                "         And Produto.Cd_Produto = %2")
                                     .arg(vo.Cd_PessoaUsuaria)
                                     .arg(vo.Cd_Produto));
        if (rs.Eof())
            recusar(ErroNumero::ChaveNaoInformada, "UltimoEstoqueDeKardexAtualizado");
        Qt_Estoque = static_cast<float>(numeroOuZero(rs.valor(QStringLiteral("Qt_EstoqueInicial"))));
        Vl_CustoMedio = static_cast<float>(numeroOuZero(rs.valor(QStringLiteral("Vl_CustoMedioInicial"))));
        Vl_CredIcmsMedio = static_cast<float>(numeroOuZero(rs.valor(QStringLiteral("Vl_CredIcmsMedioInicial"))));

        db::Recordset ultimo = abrir(QStringLiteral("SELECT   Cardex.Qt_Estoque,\r"
                                                    "         Cardex.Vl_CustoMedio,\r"
                                                    "         Cardex.Vl_CredIcmsMedio\r"
                                                    "FROM     Cardex\r"
                                                    "WHERE    Cardex.Cd_PessoaUsuaria = %1\r"
                                                    "         And Cardex.Cd_Produto = %2\r"
                                                    "         And Cardex.Dt_Emissao < %3\r"
                                                    "ORDER BY Cardex.Dt_Emissao Desc,\r"
                                                    "         Cardex.Cd_LancamentoCardex Desc\r")
                                         .arg(vo.Cd_PessoaUsuaria)
                                         .arg(vo.Cd_Produto)
                                         .arg(DALModulo::DateSemHoraToSql(Dt_InicialDeAtualizacao))
                                     + DialetoSql::limit(1));
        if (ultimo.Eof())
            return true;
        const Variant estoque = ultimo.valor(QStringLiteral("Qt_Estoque"));
        const Variant custo = ultimo.valor(QStringLiteral("Vl_CustoMedio"));
        const Variant credito = ultimo.valor(QStringLiteral("Vl_CredIcmsMedio"));
        // A row whose running values were never worked out gives no start.
        if (estoque.ehNull() || custo.ehNull() || credito.ehNull())
            return false;
        Qt_Estoque = estoque.paraSingle();
        Vl_CustoMedio = custo.paraSingle();
        Vl_CredIcmsMedio = credito.paraSingle();
        return true;
    });
}

db::Recordset DALProduto::rsEstoque(const QDateTime& Dt_Movimento)
{
    // The running stock of the newest ledger row of the product up to the day.
    const QString estoqueNoDia = QStringLiteral("(SELECT   Qt_Estoque\r"
                                                "          FROM     Cardex\r"
                                                "          WHERE    Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                                "                   And Cd_Produto = A.Cd_Produto\r"
                                                "                   And Dt_Emissao <= %1\r"
                                                "          ORDER BY Cardex.Dt_Emissao Desc,\r"
                                                "                   Cardex.Cd_LancamentoCardex Desc\r"
                                                "          %2)")
                                     .arg(DALModulo::DateSemHoraToSql(Dt_Movimento), DialetoSql::limit(1));
    return abrirDesligada("rsEstoque",
                                QStringLiteral("SELECT   A.Cd_PessoaUsuaria,\r"
                                               "         B.Nm_GrupoProduto,\r"
                                               "         A.Cd_Produto,\r"
                                               "         A.Nm_Produto,\r"
                                               "         %1 As Qt_Estoque\r"
                                               "FROM     Produto A\r"
                                               "         INNER JOIN GrupoProduto B On A.Cd_GrupoProduto = "
                                               "B.Cd_GrupoProduto\r"
                                               "WHERE    A.Cd_PessoaUsuaria = %2\r"
                                               "         And A.Cd_Produto = %3\r"
                                               "         And %1 Is Not Null\r"
                                               "ORDER BY B.Nm_GrupoProduto,\r"
                                               "         A.Nm_Produto")
                                    .arg(estoqueNoDia)
                                    .arg(ObVO().Cd_PessoaUsuaria)
                                    .arg(ObVO().Cd_Produto));
}

QString DALProduto::sqlKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const
{
    return QStringLiteral("SELECT *\r"
                          "FROM   Cardex\r"
                          "WHERE  Cardex.Cd_PessoaUsuaria = %1\r"
                          "       And Cardex.Cd_Produto = %2\r"
                          "       And Cardex.Dt_Emissao Between %3 And %4\r")
        .arg(ObVO().Cd_PessoaUsuaria)
        .arg(ObVO().Cd_Produto)
        .arg(DALModulo::DateSemHoraToSql(Dt_Inicial), DALModulo::DateSemHoraToSql(Dt_Final));
}

db::Recordset DALProduto::rsKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return abrirDesligada("rsKardex", sqlKardex(Dt_Inicial, Dt_Final));
}

db::Recordset DALProduto::rsKardexNegativo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return abrirDesligada("rsKardexNegativo",
                                sqlKardex(Dt_Inicial, Dt_Final) + QStringLiteral("       And Qt_Estoque < 0"));
}

// The nozzle's product, not the coupon item's, decides; a fuelling sold on
// items of two coupons counts once per item.
db::Recordset DALProduto::rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(const QDateTime& Dt_Termino)
{
    return abrirDesligada(
        "rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData",
        QStringLiteral("SELECT   Sum(Abastecimento.Qt_Litros) As SomaDeQt_Litros\r"
                       "FROM     Abastecimento\r"
                       "         INNER JOIN Bomba On Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria\r"
                       "               And Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico\r"
                       "         INNER JOIN ItemCupomFiscal On Abastecimento.Cd_PessoaUsuaria = "
                       "ItemCupomFiscal.Cd_PessoaUsuaria\r"
                       "               And Abastecimento.Cd_Abastecimento = ItemCupomFiscal.Cd_Abastecimento\r"
                       "         INNER JOIN CupomFiscal On ItemCupomFiscal.Cd_PessoaUsuaria = "
                       "CupomFiscal.Cd_PessoaUsuaria\r"
                       "               And ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
                       "               And ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao\r"
                       "WHERE    Abastecimento.Cd_PessoaUsuaria = %1\r"
                       "         And Abastecimento.Dt_Termino Between %2 And %3\r"
                       "         And Bomba.Cd_Produto = %4\r"
                       "         And CupomFiscal.Dt_Emissao <> %2")
            .arg(ObVO().Cd_PessoaUsuaria)
            .arg(inicioDoDia(Dt_Termino), fimDoDia(Dt_Termino))
            .arg(ObVO().Cd_Produto));
}

// Every sale fuelling of the product's nozzles ended by the day's end that
// the ledger has not taken out by then: still on the pump list, or sold on a
// live coupon item whose ledger row is dated later. Each counts once, however
// many items name it.
db::Recordset DALProduto::rsSomaDeAbastecimentoAindaNoKardex(const QDateTime& Dt_Termino)
{
    return abrirDesligada(
        "rsSomaDeAbastecimentoAindaNoKardex",
        QStringLiteral("SELECT   Sum(Abastecimento.Qt_Litros) As SomaDeQt_Litros\r"
                       "FROM     Abastecimento\r"
                       "         INNER JOIN Bomba On Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria\r"
                       "               And Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico\r"
                       "WHERE    Abastecimento.Cd_PessoaUsuaria = %1\r"
                       "         And Abastecimento.Dt_Termino <= %2\r"
                       "         And Abastecimento.Ic_Afericao = 0\r"
                       "         And Bomba.Cd_Produto = %3\r"
                       "         And (Abastecimento.Ic_Baixado = 0\r"
                       "              Or Exists (SELECT 1\r"
                       "                         FROM   ItemCupomFiscal I\r"
                       "                                INNER JOIN CupomFiscal C On I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                       "                                      And I.No_Impressora = C.No_Impressora\r"
                       "                                      And I.No_CupomFiscal = C.No_CupomFiscal\r"
                       "                                      And I.Dt_Emissao = C.Dt_Emissao\r"
                       "                                INNER JOIN Cardex K On I.Cd_PessoaUsuaria = K.Cd_PessoaUsuaria\r"
                       "                                      And I.Cd_LancamentoCardex = K.Cd_LancamentoCardex\r"
                       "                         WHERE  I.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria\r"
                       "                                And I.Cd_Abastecimento = Abastecimento.Cd_Abastecimento\r"
                       "                                And I.Ic_Excluido = 0 And C.Ic_Excluido = 0\r"
                       "                                And K.Dt_Emissao > %2))")
            .arg(QString::number(ObVO().Cd_PessoaUsuaria), fimDoDia(Dt_Termino), QString::number(ObVO().Cd_Produto)));
}

// Only settled fuellings with an end moment count; the coupon item's
// product decides.
db::Recordset DALProduto::rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(const QDateTime& Dt_Termino)
{
    return abrirDesligada(
        "rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia",
        QStringLiteral("SELECT   Sum(Abastecimento.Qt_Litros) As SomaDeQt_Litros\r"
                       "FROM     ItemCupomFiscal\r"
                       "         INNER JOIN CupomFiscal On ItemCupomFiscal.Cd_PessoaUsuaria = "
                       "CupomFiscal.Cd_PessoaUsuaria\r"
                       "               And ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
                       "               And ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao\r"
                       "         INNER JOIN Abastecimento On ItemCupomFiscal.Cd_PessoaUsuaria = "
                       "Abastecimento.Cd_PessoaUsuaria\r"
                       "               And ItemCupomFiscal.Cd_Abastecimento = Abastecimento.Cd_Abastecimento\r"
                       "WHERE    CupomFiscal.Cd_PessoaUsuaria = %1\r"
                       "         And CupomFiscal.Dt_Emissao = %2\r"
                       "         And Not (Abastecimento.Dt_Termino Between %2 And %3)\r"
                       "         And ItemCupomFiscal.Cd_Produto = %4\r"
                       "         And Abastecimento.Ic_Baixado <> 0")
            .arg(ObVO().Cd_PessoaUsuaria)
            .arg(inicioDoDia(Dt_Termino), fimDoDia(Dt_Termino))
            .arg(ObVO().Cd_Produto));
}
