#include "DALItemCupomFiscal.h"

#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Erros.h"
#include "LinhasSql.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <utility>
#include <vector>

using namespace DALModulo;
using LinhasSql::comCRLF;

namespace {

const QStringList chaveDoItem{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Item"};
const QStringList chaveDaAlteracao{"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Item", "Cd_Produto"};

QString n(int64_t valor)
{
    return QString::number(valor);
}

// Money and doubles written as single-precision numbers, as the update
// always wrote them.
QString simples(double valor, uint8_t casas)
{
    return FloatToSql(static_cast<float>(valor), casas);
}

QString taxa(float valor, uint8_t casas)
{
    return MoneyToSql(Currency::deDouble(valor), casas);
}

}  // namespace

DALItemCupomFiscal::DALItemCupomFiscal()
    : DALItemVendido("DALItemCupomFiscal", "ItemCupomFiscal",
          {{chaveDoItem, UsoConsultar | UsoExcluir}, {chaveDaAlteracao, UsoAlterar}})
{
}

QString DALItemCupomFiscal::condicaoDaChave() const
{
    const VOItemCupomFiscal& vo = ObVO();
    return comCRLF({QStringLiteral("WHERE  Cd_PessoaUsuaria = ") + n(vo.Cd_PessoaUsuaria),
                    QStringLiteral("       And No_Impressora = ") + n(vo.No_Impressora),
                    QStringLiteral("       And No_CupomFiscal = ") + n(vo.No_CupomFiscal),
                    QStringLiteral("       And Dt_Emissao = ") + DateSemHoraToSql(vo.Dt_Emissao),
                    QStringLiteral("       And No_Item = ") + n(vo.No_Item)});
}

void DALItemCupomFiscal::Excluir()
{
    protegido("Excluir", [&] {
        if (!chaveInformada(UsoExcluir)) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        executar(comCRLF({QStringLiteral("UPDATE ItemCupomFiscal"),
                          QStringLiteral("SET    Ic_Excluido = ") + BitToSql(true) + QLatin1Char(','),
                          QStringLiteral("       Cd_LancamentoCardex = NULL,"),
                          QStringLiteral("       Cd_Abastecimento = NULL")})
                 + condicaoDaChave());
    });
}

VOItemCupomFiscal& DALItemCupomFiscal::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOItemCupomFiscal& {
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(numero, "Consultar", descricao);
        };
        if (!chaveInformada(UsoConsultar))
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrir(sqlSelect2(ObVOSistema(), tabela(), ObVO(), {}, chaveDoItem, false));
        if (rs.Eof())
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        TransferirDadosDeBdParaVO(rs, ObVO());
        rs.Close();
        return ConsultarProduto(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

QString DALItemCupomFiscal::instrucaoUpdate() const
{
    const VOItemCupomFiscal& vo = ObVO();
    const QString recuo = QStringLiteral("      ,");
    const auto nuloSeZero = [&](const char* coluna, int32_t valor) {
        return recuo + QLatin1String(coluna) + QStringLiteral(" = ") + IntToSql(valor, true);
    };
    return comCRLF({
               QStringLiteral("UPDATE ItemCupomFiscal"),
               QStringLiteral("SET    Cd_PessoaUsuaria = ") + n(vo.Cd_PessoaUsuaria),
               recuo + QStringLiteral("No_Impressora = ") + n(vo.No_Impressora),
               recuo + QStringLiteral("No_CupomFiscal = ") + n(vo.No_CupomFiscal),
               recuo + QStringLiteral("Dt_Emissao = ") + DateSemHoraToSql(vo.Dt_Emissao),
               recuo + QStringLiteral("No_Item = ") + n(vo.No_Item),
               recuo + QStringLiteral("Cd_Produto = ") + n(vo.Cd_Produto()),
               recuo + QStringLiteral("Qt_Unidade = ") + simples(vo.Qt_Unidade, 8),
               recuo + QStringLiteral("Vl_UnitTabela = ") + simples(vo.Vl_UnitTabela.paraDouble(), 8),
               recuo + QStringLiteral("Vl_UnitVenda = ") + simples(vo.Vl_UnitVenda.paraDouble(), 4),
               recuo + QStringLiteral("Vl_AltAut = ") + simples(vo.Vl_AltAut.paraDouble(), 4),
               recuo + QStringLiteral("Vl_AltDig = ") + simples(vo.Vl_AltDig.paraDouble(), 4),
               recuo + QStringLiteral("No_SitTributaria = ") + dialeto().text(vo.No_SitTributaria),
               recuo + QStringLiteral("Cd_Unidade = ") + dialeto().text(vo.Cd_Unidade),
               recuo + QStringLiteral("Tx_Icms = ") + taxa(vo.Tx_Icms, 2),
               recuo + QStringLiteral("Tx_BaseCalculo = ") + taxa(vo.Tx_BaseCalculo, 2),
               recuo + QStringLiteral("No_TribIcms = ") + dialeto().text(vo.No_TribIcms),
               recuo + QStringLiteral("Cd_CFOP = ") + dialeto().text(vo.Cd_Cfop),
               recuo + QStringLiteral("Cd_CompCFOP = ") + dialeto().text(vo.Cd_CompCFOP),
               recuo + QStringLiteral("Qt_KmPorLitro = ") + MoneyToSql(vo.Qt_KmPorLitro, 8),
               recuo + QStringLiteral("Vl_ComissaoVendedor = ") + MoneyToSql(vo.Vl_ComissaoVendedor, 2),
               nuloSeZero("Cd_SisTubulacao", vo.Cd_SisTubulacao),
               nuloSeZero("Cd_PonVen", vo.Cd_PonVen),
               nuloSeZero("Cd_Abastecimento", vo.Cd_Abastecimento),
               nuloSeZero("Cd_LancamentoCardex", vo.Cd_LancamentoCardex),
               nuloSeZero("Cd_Bomba", vo.Cd_Bomba),
           })
           + condicaoDaChave();
}

void DALItemCupomFiscal::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        if (!chaveInformada(UsoAlterar))
            recusarAlteracao(Ic_Salvando, ErroNumero::ChaveNaoInformada);
        // The rows the update touches are those of its condition: none found
        // is the missing row a save goes on to insert.
        db::Recordset rs = abrir(QStringLiteral("SELECT COUNT(*) AS Qt_Linhas\r\nFROM   ItemCupomFiscal\r\n")
                                 + condicaoDaChave());
        const bool existe = rs.valor(QStringLiteral("Qt_Linhas")).paraLong() != 0;
        rs.Close();
        if (!existe)
            recusarAlteracao(Ic_Salvando, ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        executar(instrucaoUpdate());
    });
}

QString DALItemCupomFiscal::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        const VOItemCupomFiscal& vo = ObVO();
        const std::vector<std::pair<const char*, QString>> colunas{
            {"Cd_PessoaUsuaria", IntToSql(vo.Cd_PessoaUsuaria, true)},
            {"No_Impressora", TinyIntToSql(vo.No_Impressora, false)},
            {"No_CupomFiscal", IntToSql(vo.No_CupomFiscal, false)},
            {"Dt_Emissao", DateSemHoraToSql(vo.Dt_Emissao)},
            {"No_Item", TinyIntToSql(vo.No_Item, false)},
            {"Cd_Produto", IntToSql(vo.Cd_Produto(), true)},
            {"Qt_Unidade", FloatToSql(static_cast<float>(vo.Qt_Unidade), 8)},
            {"Vl_UnitTabela", MoneyToSql(vo.Vl_UnitTabela, 3)},
            {"Vl_UnitVenda", MoneyToSql(vo.Vl_UnitVenda, 3)},
            {"Vl_AltAut", MoneyToSql(vo.Vl_AltAut, 3)},
            {"Vl_AltDig", MoneyToSql(vo.Vl_AltDig, 3)},
            {"No_SitTributaria", VarCharToSql(dialeto(), vo.No_SitTributaria, 3, false)},
            {"Cd_Unidade", VarCharToSql(dialeto(), vo.Cd_Unidade, 2, false)},
            {"Tx_Icms", RealToSql(vo.Tx_Icms, 8)},
            {"Tx_BaseCalculo", RealToSql(vo.Tx_BaseCalculo, 8)},
            {"No_TribIcms", VarCharToSql(dialeto(), vo.No_TribIcms, 1, false)},
            {"Cd_SisTubulacao", TinyIntToSql(vo.Cd_SisTubulacao, true)},
            {"Cd_PonVen", IntToSql(vo.Cd_PonVen, true)},
            {"Cd_CFOP", VarCharToSql(dialeto(), vo.Cd_Cfop, 4, false)},
            {"Cd_CompCFOP", VarCharToSql(dialeto(), vo.Cd_CompCFOP, 2, false)},
            {"Cd_Abastecimento", IntToSql(vo.Cd_Abastecimento, true)},
            {"Cd_LancamentoCardex", IntToSql(vo.Cd_LancamentoCardex, true)},
            {"Cd_Bomba", TinyIntToSql(vo.Cd_Bomba, true)},
            {"Qt_KmPorLitro", MoneyToSql(vo.Qt_KmPorLitro, 3)},
            {"Vl_ComissaoVendedor", MoneyToSql(vo.Vl_ComissaoVendedor, 2)},
        };
        QStringList nomes;
        QStringList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        return QStringLiteral("INSERT INTO ItemCupomFiscal (") + nomes.join(QLatin1Char(','))
               + QStringLiteral(") Values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

void DALItemCupomFiscal::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}
