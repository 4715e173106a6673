#include "DALEmpresaUsuaria.h"

#include "ConexaoAberta.h"
#include "Connection.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "FormatoBR.h"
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

// ---- Consolidated stock ----

QString DALEmpresaUsuaria::linhasDoDia(const QDateTime& Dt_Referencia) const
{
    return QStringLiteral(" FROM EstoqueConsolidado WHERE Cd_PessoaUsuaria = %1 AND Dt_Referencia = %2")
        .arg(empresaDoSistema())
        .arg(DALModulo::DateSemHoraToSql(Dt_Referencia));
}

db::Recordset DALEmpresaUsuaria::rsProdutosComVendaNoCardexAtePeriodo(const QDateTime& Dt_Referencia)
{
    return protegido("rsProdutosComVendaNoCardexAtePeriodo", [&] {
        const int32_t empresa = empresaDoSistema();
        const QString dia = DALModulo::DateSemHoraToSql(Dt_Referencia);
        executar(QStringLiteral("DELETE") + linhasDoDia(Dt_Referencia));
        executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto,"
                                " Vl_CustoMedio, Qt_Estoque, Vl_IcmsRecuperar)"
                                " SELECT Cd_PessoaUsuaria, %2, Cd_Produto, Vl_CustoMedioInicial, Qt_EstoqueInicial,"
                                " Vl_CredIcmsMedioInicial FROM Produto WHERE Cd_PessoaUsuaria = %1 AND No_Tipo = %3")
                     .arg(empresa)
                     .arg(dia)
                     .arg(TipoProdutos));
        // Joined on the company too: another company's product of the same
        // code must not decide whether this one is goods.
        return abrirDesligada(QStringLiteral("SELECT Cardex.Cd_Produto FROM Cardex INNER JOIN Produto"
                                             " ON Produto.Cd_PessoaUsuaria = Cardex.Cd_PessoaUsuaria"
                                             " AND Produto.Cd_Produto = Cardex.Cd_Produto"
                                             " WHERE Cardex.Cd_PessoaUsuaria = %1 AND Cardex.Dt_Emissao <= %2"
                                             " AND Produto.No_Tipo = %3 GROUP BY Cardex.Cd_Produto")
                                  .arg(empresa)
                                  .arg(dia)
                                  .arg(TipoProdutos));
    });
}

namespace {

// A ledger figure as the full build writes it: one to six decimals. A Null
// has no figure to write and fails the build (94).
QString figuraDoKardex(const db::Recordset& rs, const char* campo)
{
    return DALModulo::SubstituirVirgulaPorPonto(
        FormatoBR::numero(rs.valor(QLatin1String(campo)).paraDouble(), QStringLiteral("########0.0#####")));
}

}  // namespace

void DALEmpresaUsuaria::BuscaEGravaEstoqueConsolidado(const QDateTime& Dt_Referencia, int32_t Cd_Produto,
                                                      int32_t MaxCd_LancamentoCardex)
{
    protegido("BuscaEGravaEstoqueConsolidado", [&] {
        const QString dia = DALModulo::DateSemHoraToSql(Dt_Referencia);
        db::Recordset ultimo = abrir(QStringLiteral("SELECT * FROM Cardex WHERE Cd_PessoaUsuaria = %1"
                                                    " AND Cd_Produto = %2 AND Dt_Emissao <= %3"
                                                    " AND Cd_LancamentoCardex <= %4"
                                                    " ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC ")
                                         .arg(empresaDoSistema())
                                         .arg(Cd_Produto)
                                         .arg(dia)
                                         .arg(MaxCd_LancamentoCardex)
                                     + DialetoSql::limit(1));
        if (ultimo.Eof())
            return;
        executar(QStringLiteral("UPDATE EstoqueConsolidado SET Vl_CustoMedio = %1, Qt_Estoque = %2,"
                                " Vl_IcmsRecuperar = %3 WHERE Cd_PessoaUsuaria = %4 AND Cd_Produto = %5"
                                " AND Dt_Referencia = %6")
                     .arg(figuraDoKardex(ultimo, "Vl_CustoMedio"), figuraDoKardex(ultimo, "Qt_Estoque"),
                          figuraDoKardex(ultimo, "Vl_CredIcmsMedio"))
                     .arg(ultimo.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                     .arg(ultimo.valor(QStringLiteral("Cd_Produto")).paraLong())
                     .arg(dia));
    });
}

void DALEmpresaUsuaria::ApagaEstoqueConsolidado(const QDateTime& Dt_Referencia)
{
    protegido("ApagaEstoqueConsolidado", [&] { executar(QStringLiteral("DELETE") + linhasDoDia(Dt_Referencia)); });
}

void DALEmpresaUsuaria::ApagaEstoqueConsolidadoIgualZero(const QDateTime& Dt_Referencia)
{
    protegido("ApagaEstoqueConsolidadoIgualZero", [&] {
        executar(QStringLiteral("DELETE") + linhasDoDia(Dt_Referencia) + QStringLiteral(" AND Qt_Estoque = 0"));
    });
}

db::Recordset DALEmpresaUsuaria::rsEstoqueConsolidado(const QDateTime& Dt_Referencia, orderByEstoqueConsolidado Order)
{
    return protegido("rsEstoqueConsolidado", [&] {
        QString sql = QStringLiteral("SELECT GrupoProduto.Cd_GrupoProduto, GrupoProduto.Nm_GrupoProduto,"
                                     " EstoqueConsolidado.Cd_Produto, Produto.Nm_Produto, Produto.Vl_Preco,"
                                     " EstoqueConsolidado.Qt_Estoque, EstoqueConsolidado.Vl_CustoMedio, %1 AS Vl_Total"
                                     " FROM EstoqueConsolidado INNER JOIN Produto"
                                     " ON Produto.Cd_PessoaUsuaria = EstoqueConsolidado.Cd_PessoaUsuaria"
                                     " AND Produto.Cd_Produto = EstoqueConsolidado.Cd_Produto"
                                     " INNER JOIN GrupoProduto ON GrupoProduto.Cd_GrupoProduto = Produto.Cd_GrupoProduto"
                                     " WHERE EstoqueConsolidado.Cd_PessoaUsuaria = %2"
                                     " AND EstoqueConsolidado.Dt_Referencia = %3")
                          .arg(dialeto().round(
                                   QStringLiteral("EstoqueConsolidado.Qt_Estoque * EstoqueConsolidado.Vl_CustoMedio"), 2))
                          .arg(ObVO().Cd_PessoaUsuaria())
                          .arg(DALModulo::DateSemHoraToSql(Dt_Referencia));
        if (Order == orderByEstoqueConsolidadoNm_GrupoENm_Produto)
            sql += QStringLiteral(" ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto");
        else if (Order == orderByEstoqueConsolidadoCd_Produto)
            sql += QStringLiteral(" ORDER BY EstoqueConsolidado.Cd_Produto");
        return abrirDesligada(sql);
    });
}

namespace {

// The ledger figure of the row, else the product's initial one, else 0, as
// a single-precision value with six decimals.
QString figuraFechada(const db::Recordset& rs, const char* doKardex, const char* inicial)
{
    Variant v = rs.valor(QLatin1String(doKardex));
    if (v.ehNull())
        v = rs.valor(QLatin1String(inicial));
    return DALModulo::FloatToSql(v.ehNull() ? 0.0f : v.paraSingle(), 6);
}

}  // namespace

QString DALEmpresaUsuaria::insercaoFechada(const QDateTime& Dt_Referencia, const db::Recordset& estoque) const
{
    return QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto,"
                          " Vl_CustoMedio, Qt_Estoque, Vl_IcmsRecuperar) VALUES (%1, %2, %3, %4, %5, %6)")
        .arg(DALModulo::IntToSql(ObVO().Cd_PessoaUsuaria(), true), DALModulo::DateSemHoraToSql(Dt_Referencia),
             DALModulo::IntToSql(estoque.valor(QStringLiteral("Cd_Produto")).paraLong(), true),
             figuraFechada(estoque, "Vl_CustoMedio", "Vl_CustoMedioInicial"),
             figuraFechada(estoque, "Qt_Estoque", "Qt_EstoqueInicial"),
             figuraFechada(estoque, "Vl_CredIcmsMedio", "Vl_CredIcmsMedioInicial"));
}

void DALEmpresaUsuaria::PreparaEstoqueConsolidadoFechado(const QDateTime& Dt_Referencia,
                                                         AndamentoDaPreparacao& Ob_Andamento)
{
    protegido("PreparaEstoqueConsolidadoFechado", [&] {
        static const QString rotulo = QStringLiteral("DALEmpresaUsuaria.PreparaEstoqueConsolidadoFechado");
        VOSistema& sistema = ObVOSistema();
        Ob_Andamento.iniciar();
        ConexaoAberta apagar(sistema, rotulo);
        ApagaEstoqueConsolidado(Dt_Referencia);
        apagar.fechar();

        ConexaoAberta ler(sistema, rotulo);
        db::Recordset estoque = rsEstoque(Dt_Referencia);
        ler.fechar();
        if (estoque.RecordCount() > 0)
            Ob_Andamento.definirTotal(static_cast<int>(estoque.RecordCount()));

        for (int contador = 1; !estoque.Eof(); estoque.MoveNext(), ++contador) {
            Ob_Andamento.passo(contador);
            ConexaoAberta inserir(sistema, rotulo);
            executar(insercaoFechada(Dt_Referencia, estoque));
            inserir.fechar();
        }
    });
}

db::Recordset DALEmpresaUsuaria::rsEstoque(const QDateTime& Dt_Movimento)
{
    return protegido("rsEstoque", [&] {
        db::Connection& conexao = ObVOSistema().ConnectionDb();
        const int tempoAnterior = conexao.CommandTimeout();
        conexao.setCommandTimeout(120);
        const auto restaurar = qScopeGuard([&] { conexao.setCommandTimeout(tempoAnterior); });
        // One figure of the product's latest ledger row up to the day.
        const auto doUltimoKardex = [&](const char* campo) {
            return QStringLiteral("(SELECT C.%1 FROM Cardex C WHERE C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                                  " AND C.Cd_Produto = A.Cd_Produto AND C.Dt_Emissao <= %2"
                                  " ORDER BY C.Cd_PessoaUsuaria, C.Dt_Emissao DESC, C.Cd_LancamentoCardex DESC %3) AS %1")
                .arg(QLatin1String(campo), DALModulo::DateSemHoraToSql(Dt_Movimento), DialetoSql::limit(1));
        };
        return abrirDesligada(QStringLiteral("SELECT A.Cd_PessoaUsuaria, B.Nm_GrupoProduto, A.Cd_Produto, A.Nm_Produto,"
                                             " A.Qt_EstoqueInicial, A.Vl_CustoMedioInicial, A.Vl_CredIcmsMedioInicial,"
                                             " %1, %2, %3 FROM Produto A INNER JOIN GrupoProduto B"
                                             " ON A.Cd_GrupoProduto = B.Cd_GrupoProduto WHERE A.Cd_PessoaUsuaria = %4"
                                             " ORDER BY B.Nm_GrupoProduto, A.Nm_Produto")
                                  .arg(doUltimoKardex("Qt_Estoque"), doUltimoKardex("Vl_CustoMedio"),
                                       doUltimoKardex("Vl_CredIcmsMedio"))
                                  .arg(ObVO().Cd_PessoaUsuaria()));
    });
}

db::Recordset DALEmpresaUsuaria::rsEstoqueAtual(bool Ic_IncluirEstoqueNegativo, bool Ic_IncluirEstoquePositivo,
                                                bool Ic_IncluirEstoqueIgualZero)
{
    return protegido("rsEstoqueAtual", [&] {
        QStringList sinais;
        if (!(Ic_IncluirEstoqueNegativo && Ic_IncluirEstoquePositivo && Ic_IncluirEstoqueIgualZero)) {
            if (Ic_IncluirEstoqueNegativo)
                sinais << QStringLiteral("Qt_Estoque < 0");
            if (Ic_IncluirEstoquePositivo)
                sinais << QStringLiteral("Qt_Estoque > 0");
            if (Ic_IncluirEstoqueIgualZero)
                sinais << QStringLiteral("Qt_Estoque = 0");
        }
        QString sql = QStringLiteral("SELECT * FROM Produto WHERE Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria());
        if (!sinais.isEmpty())
            sql += QStringLiteral(" AND (") + sinais.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        return abrirDesligada(sql + QStringLiteral(" ORDER BY Nm_Produto"));
    });
}
