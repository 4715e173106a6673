#include "DALEmpresaUsuaria.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TipoColuna.h"
#include "VOSistema.h"

#include <QScopeGuard>
#include <QTime>

namespace {

enum SituacaoCredito { Liberado = 2, Bloqueado = 3, Cancelado = 4 };

const QString emAberto = QStringLiteral(" AND ContaAReceber.No_SituacaoPagamento <> 3 AND ContaAReceber.Vl_Saldo > 0");

}  // namespace

DALEmpresaUsuaria::DALEmpresaUsuaria() : DAL("DALEmpresaUsuaria", "EmpresaUsuaria", {{{"Cd_PessoaUsuaria"}}}) {}

QString DALEmpresaUsuaria::codigoDoPapel() const
{
    return QStringLiteral("Cd_PessoaUsuaria");
}

// The company row is read last, so its code is the one the record keeps.
VOEmpresaUsuaria& DALEmpresaUsuaria::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOEmpresaUsuaria& {
        ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        return DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

void DALEmpresaUsuaria::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        SalvarPessoa();
        AlterarEmpresaUsuaria(Ic_Salvando);
    });
}

void DALEmpresaUsuaria::AlterarEmpresaUsuaria(bool Ic_Salvando)
{
    protegido("AlterarEmpresaUsuaria", [&] { DALBase::Alterar(Ic_Salvando); });
}

bool DALEmpresaUsuaria::CnpjOuCpfCadastradoComoEmpresaUsuaria()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoEmpresaUsuaria");
}

QString DALEmpresaUsuaria::listaDeRecebiveis(const QString& condicoes) const
{
    return QStringLiteral("SELECT ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista FROM ContaAReceber"
                          " LEFT JOIN Cliente ON ContaAReceber.Cd_Pessoa = Cliente.Cd_Cliente WHERE ")
           + condicoes
           + QStringLiteral(" GROUP BY ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista"
                            " ORDER BY ContaAReceber.Cd_Pessoa");
}

// Never lowers a situation: a customer already there or beyond keeps it.
void DALEmpresaUsuaria::elevarSituacao(int32_t Cd_Cliente, int situacao) const
{
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %2 WHERE Cd_Cliente = %1 AND No_SituacaoCredito < %2")
                 .arg(Cd_Cliente)
                 .arg(situacao));
}

// Both passes take "now" from the station's clock, so the two agree.
bool DALEmpresaUsuaria::BloqueiaAutomaticamenteCreditoClienteEmAtraso()
{
    return protegido("BloqueiaAutomaticamenteCreditoClienteEmAtraso", [&] {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        db::Recordset bloquear = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito BETWEEN '1980-01-01 00:00:00' AND ")
            + DialetoSql::dateTime(agora) + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito = %1 AND Cliente.Fl_BloqAutCredito = 1").arg(Liberado)));
        for (; !bloquear.Eof(); bloquear.MoveNext()) {
            elevarSituacao(bloquear.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Bloqueado);
            const Variant avalista = bloquear.valor(QStringLiteral("Cd_PessoaAvalista"));
            if (!avalista.ehNull() && avalista.paraLong() != 0)
                elevarSituacao(avalista.paraLong(), Bloqueado);
        }
        bloquear.Close();

        const QDateTime hoje = Data::semHora(agora);
        db::Recordset cancelar = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito <= ") + DialetoSql::date(hoje)
            + QStringLiteral(" AND ContaAReceber.Dt_VencPro <= ") + DialetoSql::date(hoje.addDays(-ObVO().Qt_CanCredito))
            + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito <> %1 AND Cliente.Fl_CanCredito = 1").arg(Cancelado)));
        for (; !cancelar.Eof(); cancelar.MoveNext())
            elevarSituacao(cancelar.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Cancelado);
        return true;
    });
}

namespace {

// A work table of the nozzle query: the nozzle code and one value.
struct TabelaDeTrabalho {
    const char* nome;
    const char* coluna;
    TipoColuna tipo;
};
const TabelaDeTrabalho abastecimentoInicial{"AbastecimentoInicial", "Cd_AbastecimentoInicial", tipos::Long};
const TabelaDeTrabalho abastecimentoFinal{"AbastecimentoFinal", "Cd_AbastecimentoFinal", tipos::Long};
const TabelaDeTrabalho encerranteInicial{"EncerranteInicial", "No_EncerranteInicial", tipos::Double};
const TabelaDeTrabalho encerranteFinal{"EncerranteFinal", "No_EncerranteFinal", tipos::Double};
const TabelaDeTrabalho venda{"Venda", "SomaDeQt_Litros", tipos::Double};
const TabelaDeTrabalho tabelasDoEncerrante[] = {abastecimentoInicial, abastecimentoFinal, encerranteInicial,
                                                encerranteFinal, venda};

QString nomeDe(const TabelaDeTrabalho& t)
{
    return DialetoSql::temp(QLatin1String(t.nome));
}

QString criacao(const TabelaDeTrabalho& t, db::Motor motor)
{
    return DialetoSql::createTemp(QLatin1String(t.nome))
           + QStringLiteral(" (Cd_Bomba %1 NOT NULL, %2 %3 NOT NULL)")
                 .arg(tipos::Byte.ddl(motor), QLatin1String(t.coluna), t.tipo.ddl(motor));
}

// The company's deliveries joined to their nozzle by the logical address.
QString abastecimentosDosBicos(int32_t empresa)
{
    return QStringLiteral(" FROM Bomba INNER JOIN Abastecimento"
                          " ON Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria"
                          " AND Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico"
                          " WHERE Bomba.Cd_PessoaUsuaria = %1 AND ")
        .arg(empresa);
}

}  // namespace

db::Recordset DALEmpresaUsuaria::rsEncerranteInicialFinalEVenda(const QDateTime& Dt_Inicial,
                                                                const QDateTime& Dt_Final)
{
    return protegido("rsEncerranteInicialFinalEVenda", [&] {
        const int32_t empresa = ObVO().Cd_PessoaUsuaria();
        const db::Motor motor = ObVOSistema().ConnectionDb().motor();
        const QString inicio = DialetoSql::date(Dt_Inicial);
        const QString fim = DialetoSql::dateTime(QDateTime(Dt_Final.date(), QTime(23, 59, 59)));
        const QString dosBicos = abastecimentosDosBicos(empresa);
        // Dropped on every path, so the member can run again on the same connection.
        const auto descartar = qScopeGuard([&] {
            for (const TabelaDeTrabalho& t : tabelasDoEncerrante) {
                try {
                    executar(QStringLiteral("DROP TABLE IF EXISTS ") + nomeDe(t));
                } catch (...) {
                }
            }
        });
        const auto ultimoAntesDe = [&](const TabelaDeTrabalho& t, const QString& limite) {
            executar(criacao(t, motor));
            executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, %2) SELECT Bomba.Cd_Bomba, MAX(Abastecimento.Cd_Abastecimento)")
                         .arg(nomeDe(t), QLatin1String(t.coluna))
                     + dosBicos + QStringLiteral("Abastecimento.Dt_Termino < ") + limite
                     + QStringLiteral(" GROUP BY Bomba.Cd_Bomba"));
        };
        const auto encerranteDo = [&](const TabelaDeTrabalho& t, const TabelaDeTrabalho& ultimo) {
            executar(criacao(t, motor));
            executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, %2) SELECT U.Cd_Bomba, Abastecimento.No_EncerranteFechamento"
                                    " FROM %3 U INNER JOIN Abastecimento ON Abastecimento.Cd_PessoaUsuaria = %4"
                                    " AND Abastecimento.Cd_Abastecimento = U.%5")
                         .arg(nomeDe(t), QLatin1String(t.coluna), nomeDe(ultimo))
                         .arg(empresa)
                         .arg(QLatin1String(ultimo.coluna)));
        };
        ultimoAntesDe(abastecimentoInicial, inicio);
        ultimoAntesDe(abastecimentoFinal, fim);
        encerranteDo(encerranteInicial, abastecimentoInicial);
        encerranteDo(encerranteFinal, abastecimentoFinal);
        executar(criacao(venda, motor));
        executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, SomaDeQt_Litros)"
                                " SELECT Bomba.Cd_Bomba, SUM(COALESCE(Abastecimento.Qt_Litros, 0))")
                     .arg(nomeDe(venda))
                 + dosBicos + QStringLiteral("Abastecimento.Dt_Termino BETWEEN %1 AND %2 GROUP BY Bomba.Cd_Bomba").arg(inicio, fim));

        db::Recordset rs = abrir(
            QStringLiteral("SELECT Bomba.Ds_Bomba, Bomba.Ds_Bico, Bomba.Cd_Bomba, Produto.Nm_Produto,"
                           " COALESCE(EI.No_EncerranteInicial, 0) AS No_EncerranteInicial,"
                           " COALESCE(EF.No_EncerranteFinal, 0) AS No_EncerranteFinal,"
                           " COALESCE(V.SomaDeQt_Litros, 0) AS SomaDeQt_Litros"
                           " FROM Bomba INNER JOIN Produto ON Produto.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria"
                           " AND Produto.Cd_Produto = Bomba.Cd_Produto"
                           " LEFT JOIN %1 EI ON EI.Cd_Bomba = Bomba.Cd_Bomba"
                           " LEFT JOIN %2 EF ON EF.Cd_Bomba = Bomba.Cd_Bomba"
                           " LEFT JOIN %3 V ON V.Cd_Bomba = Bomba.Cd_Bomba"
                           " WHERE Bomba.Cd_PessoaUsuaria = %4 ORDER BY Bomba.Cd_Bomba")
                .arg(nomeDe(encerranteInicial), nomeDe(encerranteFinal), nomeDe(venda))
                .arg(empresa));
        rs.setActiveConnection(nullptr);
        return rs;
    });
}

int32_t DALEmpresaUsuaria::empresaDoSistema() const
{
    const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return empresa->Cd_PessoaUsuaria();
}

db::Recordset DALEmpresaUsuaria::rsMargemContribuicaoPorProdutoEDia(const QDateTime& Dt_Inicial,
                                                                    const QDateTime& Dt_Final,
                                                                    bool Ic_SomenteCombustiveis)
{
    return protegido("rsMargemContribuicaoPorProdutoEDia", [&] {
        const DialetoSql& d = DialetoSql::de(ObVOSistema().ConnectionDb().motor());
        const QString venda = QStringLiteral("SUM(%1)").arg(d.round(QStringLiteral("Cardex.Qt_Unidade * Cardex.Vl_Unitario"), 2));
        const QString custo = QStringLiteral("SUM(%1)").arg(d.round(QStringLiteral("Cardex.Qt_Unidade * Cardex.Vl_CustoMedio"), 2));
        const QString margem = d.round(venda + QStringLiteral(" - ") + custo, 2);
        const QString quantidade = QStringLiteral("SUM(Cardex.Qt_Unidade)");
        QString sql =
            QStringLiteral("SELECT Cardex.Dt_Emissao, Cardex.Cd_Produto, Produto.Nm_Produto, GrupoProduto.Nm_GrupoProduto,"
                           " %1 AS Qt_Unidade, %2 / %1 AS Vl_VendaMedio, %3 AS Vl_TotalVenda,"
                           " %4 / %1 AS Vl_CustoMedio, %5 AS Vl_TotalCusto,"
                           " %6 / %1 AS Vl_MargemContribuicaoUnitaria, %6 AS Vl_TotalMargemContribuicao"
                           " FROM Cardex INNER JOIN Produto ON Produto.Cd_PessoaUsuaria = Cardex.Cd_PessoaUsuaria"
                           " AND Produto.Cd_Produto = Cardex.Cd_Produto"
                           " INNER JOIN GrupoProduto ON GrupoProduto.Cd_GrupoProduto = Produto.Cd_GrupoProduto")
                .arg(quantidade, venda, d.round(venda, 2), custo, d.round(custo, 2), margem)
            + QStringLiteral(" WHERE Cardex.Cd_PessoaUsuaria = %1 AND Cardex.Dt_Emissao BETWEEN %2 AND %3"
                             " AND Cardex.No_Tipo = %4")
                  .arg(empresaDoSistema())
                  .arg(DialetoSql::date(Dt_Inicial),
                       DialetoSql::dateTime(QDateTime(Dt_Final.date(), QTime(23, 59, 59))))
                  .arg(SaidaVendas);
        if (Ic_SomenteCombustiveis)
            sql += QStringLiteral(" AND Produto.Fl_VendBomba <> 0");
        sql += QStringLiteral(" GROUP BY Cardex.Dt_Emissao, GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto, Cardex.Cd_Produto"
                              " ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto, Cardex.Cd_Produto");
        db::Recordset rs = abrir(sql);
        rs.setActiveConnection(nullptr);
        return rs;
    });
}
