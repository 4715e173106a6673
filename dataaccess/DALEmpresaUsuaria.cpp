/*
 * Runs a user company's record together with the reports and jobs that hang on it: credit
 * blocking, closing date, consolidated stock, payments, receipts, receivables and labels. For the
 * record, m_lido keeps the values last read or stored, and gravarNaAlteracao compares against it
 * to spare unchanged columns. Several reports fill work tables first, so their order of drop,
 * create, insert and read matters. Some members take the company from the held record and others
 * from the system through empresaDoSistema. Some open their own connection bracket, while others
 * run on the one already open.
 */
#include "DALEmpresaUsuaria.h"

#include "CarregadorDeCodigos.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PrecoCondicaoEspecial.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TabelaDePreparo.h"
#include "TipoColuna.h"
#include "VOSistema.h"

#include <QScopeGuard>
#include <QTime>


namespace {

// The order of the values carries meaning: elevarSituacao compares with "<", so a customer can go
// from 2 to 3 to 4 and never back.
enum SituacaoCredito { Liberado = 2, Bloqueado = 3, Cancelado = 4 };

// Begins with AND, so it has to follow another condition. Both credit passes append it, which
// keeps their idea of an open receivable the same.
const QString emAberto = QStringLiteral(" AND ContaAReceber.No_SituacaoPagamento <> 3 AND ContaAReceber.Vl_Saldo > 0");

}  // namespace

DALEmpresaUsuaria::DALEmpresaUsuaria() : DAL("DALEmpresaUsuaria", "EmpresaUsuaria", {{{"Cd_PessoaUsuaria"}}}) {}

void DALEmpresaUsuaria::CarregarComboBox(ListaDeCodigos* Ob_ComboBox)
{
    // The company's table comes first: it names the not-found description.
    static const CarregadorDeCodigos carregador{
        "DALEmpresaUsuaria",
        QStringLiteral("EmpresaUsuaria INNER JOIN Pessoa ON Pessoa.Cd_Pessoa = EmpresaUsuaria.Cd_PessoaUsuaria"),
        QStringLiteral("Pessoa.Cd_Pessoa"), QStringLiteral("Pessoa.Nm_Fantasia"),
        {.semLinhasEhErro = true,
         .comSelecione = false,
         .ordem = CarregadorDeCodigos::Forma::Ordem::DoServidor,
         .nomeEmBranco = QStringLiteral("DIGITAR FANTASIA")}};
    // The loader is built on the first call and kept for later ones, so it must hold nothing that
    // belongs to a single call; the system and the list are handed over here.
    carregador.carregar(&ObVOSistema(), Ob_ComboBox);
}

// The company's key is also its person code: the join of the code list pairs this column with
// Pessoa.Cd_Pessoa.
QString DALEmpresaUsuaria::codigoDoPapel() const
{
    return QStringLiteral("Cd_PessoaUsuaria");
}

// The company row is read last, so its code is the one the record keeps.
// The record is reset first but for its code: a Null column reads as the
// reset value, never as what the record held before, so an alteration
// knows it changed.
VOEmpresaUsuaria& DALEmpresaUsuaria::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOEmpresaUsuaria& {
        // Forgotten before anything is read. If a read below fails, no snapshot is left, and
        // gravarNaAlteracao then lets every column be written instead of comparing with values of
        // an earlier reading.
        m_lido = {};
        // Default() wipes the code as well, and both reads find their rows by it, so it is set
        // aside here and put back.
        const int32_t empresa = ObVO().Cd_PessoaUsuaria();
        ObVO().Default();
        ObVO().setCd_PessoaUsuaria(empresa);
        ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        VOEmpresaUsuaria& vo = DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        // Taken once both reads are done, so the snapshot matches the record exactly as the caller
        // receives it.
        lembrar();
        return vo;
    });
}

void DALEmpresaUsuaria::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        // The person goes first and the company row second. No transaction is opened here, so a
        // caller who needs both or neither has to hold one around the call.
        SalvarPessoa();
        AlterarEmpresaUsuaria(Ic_Salvando);
    });
}

void DALEmpresaUsuaria::AlterarEmpresaUsuaria(bool Ic_Salvando)
{
    protegido("AlterarEmpresaUsuaria", [&] {
        // The call must name the base class: a plain Alterar would reach this class's own
        // override, which calls this member again, without end.
        DALBase::Alterar(Ic_Salvando);
        // Reached just when the write went through. After an exception the old snapshot stays, so
        // the columns that were not stored still count as changed at the next attempt.
        lembrar();
    });
}

void DALEmpresaUsuaria::Incluir()
{
    DAL::Incluir();
    // Record and row agree after the inclusion, so the values just stored become the base for the
    // next alteration.
    lembrar();
}

void DALEmpresaUsuaria::lembrar()
{
    const VOEmpresaUsuaria& vo = ObVO();
    // A snapshot belongs to one company. When the record moves from company 1 to company 2, the
    // values of 1 are dropped; for the same company they are kept and overwritten column by
    // column.
    if (m_lido.empresa != vo.Cd_PessoaUsuaria())
        m_lido = {vo.Cd_PessoaUsuaria(), {}};
    for (const DescritorPropriedade& p : vo.tabela().itens())
        lembrar(QString::fromLatin1(p.nome));
}

void DALEmpresaUsuaria::lembrar(const QString& coluna)
{
    Variant valor;
    // The name is stored in lower case because gravarNaAlteracao looks it up that way, whatever
    // spelling it is given. A column the record cannot supply is not remembered, and so counts as
    // one to write.
    if (DALModulo::pegarValorCampoEmVO(ObVO(), coluna, valor))
        m_lido.valores.insert(coluna.toLower(), valor);
}

bool DALEmpresaUsuaria::gravarNaAlteracao(const QString& coluna) const
{
    // Nothing can be compared without a snapshot of this very company, so the column is written.
    // Code 0 is the mark of an emptied snapshot and must not match a record that has no code yet.
    if (m_lido.empresa != ObVO().Cd_PessoaUsuaria() || m_lido.empresa == 0)
        return true;
    const auto lido = m_lido.valores.constFind(coluna.toLower());
    Variant valor;
    // Any doubt ends in writing: a column missing from the snapshot, or one the record cannot
    // supply, gives true. Otherwise the values decide: read as 10 and still 10 gives false, read
    // as 10 and now 12 gives true.
    return lido == m_lido.valores.cend() || !DALModulo::pegarValorCampoEmVO(ObVO(), coluna, valor) || !(*lido == valor);
}

bool DALEmpresaUsuaria::ConsultarUltimoFechamento()
{
    return protegido("ConsultarUltimoFechamento", [&] { return lerUltimoFechamento(QString()); });
}

bool DALEmpresaUsuaria::ConsultarUltimoFechamentoTravado()
{
    // A till's new shift points at the company: the closing holding the row
    // must not hold the till back for the whole day's run.
    return protegido("ConsultarUltimoFechamentoTravado", [&] { return lerUltimoFechamento(dialeto().forNoKeyUpdate()); });
}

bool DALEmpresaUsuaria::lerUltimoFechamento(const QString& trava)
{
    // Shared by the plain and the locking reading, which differ in trava alone. The clause is
    // appended directly to the company number, so it must bring its own leading blank; an empty
    // one leaves an ordinary SELECT.
    db::Recordset rs = abrir(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE "
                                            "Cd_PessoaUsuaria = %1")
                                 .arg(ObVO().Cd_PessoaUsuaria()) +
                             trava);
    // Without a company row the held record is left as it was, and false tells the caller so.
    if (rs.Eof())
        return false;
    // The result carries a single column, so it has nothing to say about the other fields the user
    // may have changed meanwhile.
    DALModulo::TransferirDadosDeBdParaVO(rs, ObVO(), recusaDoRegistroIgnoradaAoLer());
    // The snapshot has to follow the fresh date. Otherwise the next alteration would take it for a
    // change made in the record and write it back. A snapshot of another company is left alone,
    // since lembrar would mix the two.
    if (m_lido.empresa == ObVO().Cd_PessoaUsuaria())
        lembrar(QStringLiteral("Dt_UltimoFechamento"));
    return true;
}

bool DALEmpresaUsuaria::CnpjOuCpfCadastradoComoEmpresaUsuaria()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoEmpresaUsuaria");
}

QString DALEmpresaUsuaria::listaDeRecebiveis(const QString& condicoes) const
{
    // Grouping by customer and guarantor gives each pair once, so ten late receivables with the
    // same two people make one row. The callers' conditions also test Cliente columns, and a
    // receivable whose person is not a customer has Null there and falls out despite the LEFT
    // JOIN.
    return QStringLiteral("SELECT ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista FROM ContaAReceber"
                          " LEFT JOIN Cliente ON ContaAReceber.Cd_Pessoa = Cliente.Cd_Cliente WHERE ")
           + condicoes
           + QStringLiteral(" GROUP BY ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista"
                            " ORDER BY ContaAReceber.Cd_Pessoa");
}

// Never lowers a situation: a customer already there or beyond keeps it.
void DALEmpresaUsuaria::elevarSituacao(int32_t Cd_Cliente, int situacao) const
{
    // The test sits in the UPDATE itself, so no reading is needed beforehand and a repeated call
    // changes nothing. The marker %2 appears twice, and arg fills both places with the same
    // situation.
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %2 WHERE Cd_Cliente = %1 AND No_SituacaoCredito < %2")
                 .arg(Cd_Cliente)
                 .arg(situacao));
}

// Both passes take "now" from the station's clock, so the two agree.
bool DALEmpresaUsuaria::BloqueiaAutomaticamenteCreditoClienteEmAtraso()
{
    return protegido("BloqueiaAutomaticamenteCreditoClienteEmAtraso", [&] {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        // First pass, from Liberado to Bloqueado, for customers marked Fl_BloqAutCredito. The
        // lower bound of 1980 keeps out older dates, which would otherwise all count as long past.
        db::Recordset bloquear = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito BETWEEN '1980-01-01 00:00:00' AND ")
            + DialetoSql::dateTime(agora) + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito = %1 AND Cliente.Fl_BloqAutCredito = 1").arg(Liberado)));
        for (; !bloquear.Eof(); bloquear.MoveNext()) {
            elevarSituacao(bloquear.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Bloqueado);
            const Variant avalista = bloquear.valor(QStringLiteral("Cd_PessoaAvalista"));
            // The guarantor is blocked along with the customer, whatever the guarantor's own
            // Fl_BloqAutCredito says; Null or 0 means there is none. A guarantor already blocked
            // or cancelled keeps that situation through elevarSituacao.
            if (!avalista.ehNull() && avalista.paraLong() != 0)
                elevarSituacao(avalista.paraLong(), Bloqueado);
        }
        bloquear.Close();

        const QDateTime hoje = Data::semHora(agora);
        // Second pass, in whole days. It accepts any situation but Cancelado, so a customer
        // blocked a moment ago can be cancelled in the same run, and the order of the passes
        // matters little to the outcome. With Qt_CanCredito at 30 on 31 March, receivables due up
        // to 1 March count.
        db::Recordset cancelar = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito <= ") + DialetoSql::date(hoje)
            + QStringLiteral(" AND ContaAReceber.Dt_VencPro <= ") + DialetoSql::date(hoje.addDays(-ObVO().Qt_CanCredito))
            + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito <> %1 AND Cliente.Fl_CanCredito = 1").arg(Cancelado)));
        // Here the guarantor is not touched. A customer with two guarantors comes up twice, and
        // the second update finds nothing left to raise.
        for (; !cancelar.Eof(); cancelar.MoveNext())
            elevarSituacao(cancelar.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Cancelado);
        // The result has one value; a failure leaves by an exception and not as false.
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
// The clean-up of the nozzle query walks this list. A work table added to the query must be added
// here too, or it would survive the call and make the next CREATE on the same connection fail.
const TabelaDeTrabalho tabelasDoEncerrante[] = {abastecimentoInicial, abastecimentoFinal, encerranteInicial,
                                                encerranteFinal, venda};

QString nomeDe(const TabelaDeTrabalho& t)
{
    return DialetoSql::temp(QLatin1String(t.nome));
}

QString criacao(const TabelaDeTrabalho& t, db::Motor motor)
{
    // The nozzle code takes the engine's Byte type, so it has to fit there. The value column
    // refuses Null, which is why the sales insert wraps its quantity in COALESCE.
    return DialetoSql::createTemp(QLatin1String(t.nome))
           + QStringLiteral(" (Cd_Bomba %1 NOT NULL, %2 %3 NOT NULL)")
                 .arg(tipos::Byte.ddl(motor), QLatin1String(t.coluna), t.tipo.ddl(motor));
}

// The company's deliveries joined to their nozzle by the logical address.
QString abastecimentosDosBicos(int32_t empresa)
{
    // Ends in "AND ", so each user must add a condition of its own right after it, and can put
    // GROUP BY behind that.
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
        // The time in Dt_Final is replaced, so the period runs to the last second of that day
        // whatever hour the caller passed.
        const QString fim = DialetoSql::dateTime(Data::civil(Dt_Final.date(), QTime(23, 59, 59)));
        const QString dosBicos = abastecimentosDosBicos(empresa);
        // Dropped on every path, so the member can run again on the same connection.
        const auto descartar = qScopeGuard([&] {
            for (const TabelaDeTrabalho& t : tabelasDoEncerrante) {
                // The guard may run while another exception is already on its way, and a second
                // one leaving it would end the program. A failed DROP is therefore dropped
                // silently and the loop goes on to the next table. IF EXISTS covers tables that an
                // early failure kept from being created.
                try {
                    executar(QStringLiteral("DROP TABLE IF EXISTS ") + nomeDe(t));
                } catch (...) {
                }
            }
        });
        // Finds, for each nozzle, the highest delivery code among those ended before the limit;
        // taking it for the latest delivery rests on codes growing with time. A nozzle without
        // such a delivery gets no row here, and the final query shows 0 for it.
        const auto ultimoAntesDe = [&](const TabelaDeTrabalho& t, const QString& limite) {
            executar(criacao(t, motor));
            executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, %2) SELECT Bomba.Cd_Bomba, MAX(Abastecimento.Cd_Abastecimento)")
                         .arg(nomeDe(t), QLatin1String(t.coluna))
                     + dosBicos + QStringLiteral("Abastecimento.Dt_Termino < ") + limite
                     + QStringLiteral(" GROUP BY Bomba.Cd_Bomba"));
        };
        // Turns the delivery codes gathered in another work table into the closing reading of
        // those deliveries, so that table must have been filled before.
        const auto encerranteDo = [&](const TabelaDeTrabalho& t, const TabelaDeTrabalho& ultimo) {
            executar(criacao(t, motor));
            executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, %2) SELECT U.Cd_Bomba, Abastecimento.No_EncerranteFechamento"
                                    " FROM %3 U INNER JOIN Abastecimento ON Abastecimento.Cd_PessoaUsuaria = %4"
                                    " AND Abastecimento.Cd_Abastecimento = U.%5")
                         .arg(nomeDe(t), QLatin1String(t.coluna), nomeDe(ultimo))
                         .arg(empresa)
                         .arg(QLatin1String(ultimo.coluna)));
        };
        // The two code tables come first because the two reading tables are built from them. If a
        // nozzle's counter closed at 1000 before the period and at 1250 in its last delivery, the
        // report shows 1000 and 1250, next to the litres summed from the deliveries themselves.
        ultimoAntesDe(abastecimentoInicial, inicio);
        ultimoAntesDe(abastecimentoFinal, fim);
        encerranteDo(encerranteInicial, abastecimentoInicial);
        encerranteDo(encerranteFinal, abastecimentoFinal);
        executar(criacao(venda, motor));
        // Litres come from the deliveries of the period and not from the difference of the
        // readings, so the two can be held against each other in the report.
        executar(QStringLiteral("INSERT INTO %1 (Cd_Bomba, SomaDeQt_Litros)"
                                " SELECT Bomba.Cd_Bomba, SUM(COALESCE(Abastecimento.Qt_Litros, 0))")
                     .arg(nomeDe(venda))
                 + dosBicos + QStringLiteral("Abastecimento.Dt_Termino BETWEEN %1 AND %2 GROUP BY Bomba.Cd_Bomba").arg(inicio, fim));

        // The LEFT JOINs keep a nozzle that had no delivery, with 0 in place of the missing
        // figures. The join to Produto is an inner one, so a nozzle whose product is not
        // registered for the company is left out.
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
        // Detached here because the guard drops the work tables as soon as the member returns; the
        // rows must not depend on them any longer.
        rs.setActiveConnection(nullptr);
        return rs;
    });
}

int32_t DALEmpresaUsuaria::empresaDoSistema() const
{
    // This is the company the system is working for, which need not be the one in the held record.
    // Without one the member fails outright, so that no query runs for a made-up company.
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
        // Each ledger line is rounded to cents before it is added, so the total agrees with the
        // lines: two lines of 0.124 make 0.24, where rounding the sum would give 0.25. Sales use
        // roundToEven and costs use round, so the two expressions cannot share one helper without
        // changing figures.
        const QString venda = QStringLiteral("SUM(%1)").arg(d.roundToEven(QStringLiteral("Cardex.Qt_Unidade * Cardex.Vl_Unitario"), 2));
        const QString custo = QStringLiteral("SUM(%1)").arg(d.round(QStringLiteral("Cardex.Qt_Unidade * Cardex.Vl_CustoMedio"), 2));
        // The margin is taken between the two sums, and so inherits their line-by-line rounding.
        const QString margem = d.round(venda + QStringLiteral(" - ") + custo, 2);
        const QString quantidade = QStringLiteral("SUM(Cardex.Qt_Unidade)");
        // Each total serves twice, once by itself and once divided by the quantity as a unit
        // figure. Ten units sold for 50.00 at a cost of 40.00 give a mean price of 5, a mean cost
        // of 4, a unit margin of 1 and a total margin of 10.00.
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
                       DialetoSql::dateTime(Data::civil(Dt_Final.date(), QTime(23, 59, 59))))
                  .arg(SaidaVendas);
        if (Ic_SomenteCombustiveis)
            sql += QStringLiteral(" AND Produto.Fl_VendBomba <> 0");
        // The day is part of the grouping, so a product sold on three issue dates gives three
        // rows, each with its own averages.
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
    // Starts at FROM: the caller puts the verb in front and may hang a further AND behind, as the
    // deletion of zero stock does. The company is the system's and not the record's.
    return QStringLiteral(" FROM EstoqueConsolidado WHERE Cd_PessoaUsuaria = %1 AND Dt_Referencia = %2")
        .arg(empresaDoSistema())
        .arg(DALModulo::DateSemHoraToSql(Dt_Referencia));
}

db::Recordset DALEmpresaUsuaria::rsProdutosComVendaNoCardexAtePeriodo(const QDateTime& Dt_Referencia)
{
    return protegido("rsProdutosComVendaNoCardexAtePeriodo", [&] {
        const int32_t empresa = empresaDoSistema();
        const QString dia = DALModulo::DateSemHoraToSql(Dt_Referencia);
        // This member writes before it reads. The day's rows go first, so running it again for the
        // same day does not double them.
        executar(QStringLiteral("DELETE") + linhasDoDia(Dt_Referencia));
        // Every product of this type starts at its initial figures. One without a ledger entry up
        // to the day is missing from the list returned below, and keeps these figures unless
        // something else changes them.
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

// A ledger figure as the full build writes it, one to six decimals, at the
// money column's four. A Null has no figure to write and fails the build
// (94).
QString figuraDoKardex(const db::Recordset& rs, const char* campo)
{
    // The number is first written with the given mask, then a decimal comma, if the formatter put
    // one, becomes the point SQL expects, and last the text is brought to the money column's
    // decimals. The point has to be in place before that last step reads it as a decimal.
    return DALModulo::MoneyDoDecimalToSql(DALModulo::SubstituirVirgulaPorPonto(
        FormatoBR::numero(rs.valor(QLatin1String(campo)).paraDouble(), QStringLiteral("########0.0#####"))));
}

}  // namespace

void DALEmpresaUsuaria::BuscaEGravaEstoqueConsolidado(const QDateTime& Dt_Referencia, int32_t Cd_Produto,
                                                      int32_t MaxCd_LancamentoCardex)
{
    protegido("BuscaEGravaEstoqueConsolidado", [&] {
        const QString dia = DALModulo::DateSemHoraToSql(Dt_Referencia);
        // Takes the latest ledger entry of the product up to the day; entries with the same date
        // are decided by the higher code. MaxCd_LancamentoCardex shuts out entries beyond the
        // caller's mark: with 500, an entry numbered 501 is ignored even if its date fits.
        db::Recordset ultimo = abrir(QStringLiteral("SELECT * FROM Cardex WHERE Cd_PessoaUsuaria = %1"
                                                    " AND Cd_Produto = %2 AND Dt_Emissao <= %3"
                                                    " AND Cd_LancamentoCardex <= %4"
                                                    " ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC ")
                                         .arg(empresaDoSistema())
                                         .arg(Cd_Produto)
                                         .arg(dia)
                                         .arg(MaxCd_LancamentoCardex)
                                     + DialetoSql::limit(1));
        // A product without such an entry keeps the consolidated row it has.
        if (ultimo.Eof())
            return;
        // This is an UPDATE and never creates a row. The day's row must already be there, as
        // rsProdutosComVendaNoCardexAtePeriodo leaves it; otherwise nothing is stored and no error
        // tells so.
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
        // Just an exact zero goes; a negative stock stays in the day's rows.
        executar(QStringLiteral("DELETE") + linhasDoDia(Dt_Referencia) + QStringLiteral(" AND Qt_Estoque = 0"));
    });
}

db::Recordset DALEmpresaUsuaria::rsEstoqueConsolidado(const QDateTime& Dt_Referencia, orderByEstoqueConsolidado Order)
{
    return protegido("rsEstoqueConsolidado", [&] {
        // The value is rounded for each product, so a sum over the list is a sum of cents: 3.333
        // units at 1.50 count as 5.00. The company here is the held record's, while the deletes
        // above go by the system's.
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
        // Any other value of Order adds no ORDER BY, and the rows then come in whatever order the
        // engine gives.
        if (Order == orderByEstoqueConsolidadoNm_GrupoENm_Produto)
            sql += QStringLiteral(" ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto");
        else if (Order == orderByEstoqueConsolidadoCd_Produto)
            sql += QStringLiteral(" ORDER BY EstoqueConsolidado.Cd_Produto");
        return abrirDesligada(sql);
    });
}

namespace {

// The ledger figure of the row, else the product's initial one, else 0, as
// a single-precision value with six decimals, at the money column's four.
QString figuraFechada(const db::Recordset& rs, const char* doKardex, const char* inicial)
{
    // The ledger figure is Null when the product has no entry up to the day, and then the initial
    // one stands in. A ledger figure of 0 is a real figure and is kept: 0 in the ledger with 12 as
    // initial gives 0.
    Variant v = rs.valor(QLatin1String(doKardex));
    if (v.ehNull())
        v = rs.valor(QLatin1String(inicial));
    return DALModulo::MoneyDoDecimalToSql(DALModulo::FloatToSql(v.ehNull() ? 0.0f : v.paraSingle(), 6));
}

}  // namespace

QString DALEmpresaUsuaria::insercaoFechada(const QDateTime& Dt_Referencia, const db::Recordset& estoque) const
{
    // The record set must stand on a row of rsEstoque, which brings each ledger figure together
    // with its initial counterpart. The three figures fall back one by one, so a row may mix
    // ledger and initial values.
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
        // The delete, the reading and each insert have a bracket of their own, so the long loop
        // does not sit inside a single one. A run that stops midway can leave part of the day's
        // rows; starting again is possible because the delete comes first.
        ConexaoAberta apagar(sistema, rotulo);
        ApagaEstoqueConsolidado(Dt_Referencia);
        apagar.fechar();

        ConexaoAberta ler(sistema, rotulo);
        db::Recordset estoque = rsEstoque(Dt_Referencia);
        // The rows are detached, so the loop can go on reading them after this bracket is closed.
        ler.fechar();
        // The total is announced just when there are rows, so an empty company never reports a
        // total of 0.
        if (estoque.RecordCount() > 0)
            Ob_Andamento.definirTotal(static_cast<int>(estoque.RecordCount()));

        // Counting starts at 1 so that the last step equals the announced total: three products
        // report 1, 2 and 3. The step is reported before its insert.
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
        // The query runs several subqueries for each product and may take long, so the limit is
        // raised for it alone. The connection is shared, which is why the guard puts the former
        // limit back even when the query throws.
        conexao.setCommandTimeout(120);
        const auto restaurar = qScopeGuard([&] { conexao.setCommandTimeout(tempoAnterior); });
        // One figure of the product's latest ledger row up to the day.
        const auto doUltimoKardex = [&](const char* campo) {
            // A stands for the outer product row. Every figure has its own subquery, but with the
            // same filter and order, so for one product they all come from the same ledger entry.
            return QStringLiteral("(SELECT C.%1 FROM Cardex C WHERE C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                                  " AND C.Cd_Produto = A.Cd_Produto AND C.Dt_Emissao <= %2"
                                  " ORDER BY C.Cd_PessoaUsuaria, C.Dt_Emissao DESC, C.Cd_LancamentoCardex DESC %3)")
                .arg(QLatin1String(campo), DALModulo::DateSemHoraToSql(Dt_Movimento), DialetoSql::limit(1));
        };
        // A fuel with a book page that day stands at the page's closing: the
        // ledger still holds the fuellings the book took out by their end and
        // the ledger takes out on their sale's later day.
        const QString estoque =
            QStringLiteral("COALESCE((SELECT L.Qt_TotEstFechamento FROM Lmc L WHERE L.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                           " AND L.Cd_Produto = A.Cd_Produto AND L.Dt_Lmc = %1), %2)")
                .arg(DialetoSql::date(Dt_Movimento), doUltimoKardex("Qt_Estoque"));
        // The initial figures travel along so that figuraFechada can fall back on them when a
        // ledger column is Null. The subqueries have their own markers filled before they are put
        // in here, so the last arg finds just the company's %4 to replace.
        return abrirDesligada(QStringLiteral("SELECT A.Cd_PessoaUsuaria, B.Nm_GrupoProduto, A.Cd_Produto, A.Nm_Produto,"
                                             " A.Qt_EstoqueInicial, A.Vl_CustoMedioInicial, A.Vl_CredIcmsMedioInicial,"
                                             " %1 AS Qt_Estoque, %2 AS Vl_CustoMedio, %3 AS Vl_CredIcmsMedio"
                                             " FROM Produto A INNER JOIN GrupoProduto B"
                                             " ON A.Cd_GrupoProduto = B.Cd_GrupoProduto WHERE A.Cd_PessoaUsuaria = %4"
                                             " ORDER BY B.Nm_GrupoProduto, A.Nm_Produto")
                                  .arg(estoque, doUltimoKardex("Vl_CustoMedio"), doUltimoKardex("Vl_CredIcmsMedio"))
                                  .arg(ObVO().Cd_PessoaUsuaria()));
    });
}

db::Recordset DALEmpresaUsuaria::rsEstoqueAtual(bool Ic_IncluirEstoqueNegativo, bool Ic_IncluirEstoquePositivo,
                                                bool Ic_IncluirEstoqueIgualZero)
{
    return protegido("rsEstoqueAtual", [&] {
        QStringList sinais;
        // With the three flags on, no filter is needed. With the three off the list stays empty as
        // well, so that call returns every product too, not none.
        if (!(Ic_IncluirEstoqueNegativo && Ic_IncluirEstoquePositivo && Ic_IncluirEstoqueIgualZero)) {
            if (Ic_IncluirEstoqueNegativo)
                sinais << QStringLiteral("Qt_Estoque < 0");
            if (Ic_IncluirEstoquePositivo)
                sinais << QStringLiteral("Qt_Estoque > 0");
            if (Ic_IncluirEstoqueIgualZero)
                sinais << QStringLiteral("Qt_Estoque = 0");
        }
        QString sql = QStringLiteral("SELECT * FROM Produto WHERE Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria());
        // The parentheses are needed because AND binds tighter than OR. Negative and zero give
        // "AND (Qt_Estoque < 0 OR Qt_Estoque = 0)"; without them the second half would bring in
        // products of other companies.
        if (!sinais.isEmpty())
            sql += QStringLiteral(" AND (") + sinais.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        return abrirDesligada(sql + QStringLiteral(" ORDER BY Nm_Produto"));
    });
}

QString DALEmpresaUsuaria::rotulo(const char* membro) const
{
    return QLatin1String(classe()) + QLatin1Char('.') + QLatin1String(membro);
}

void DALEmpresaUsuaria::executarComConexao(const char* membro, const QString& sql) const
{
    // One statement in one bracket, labelled with the member it serves, so a member that uses this
    // helper needs no connection opened beforehand.
    ConexaoAberta conexao(ObVOSistema(), rotulo(membro));
    executar(sql);
    conexao.fechar();
}

db::Recordset DALEmpresaUsuaria::desligadaComConexao(const char* membro, const QString& sql) const
{
    ConexaoAberta conexao(ObVOSistema(), rotulo(membro));
    // Detached before the bracket closes, so the rows can still be read by the caller afterwards.
    db::Recordset rs = abrirDesligada(sql);
    conexao.fechar();
    return rs;
}

namespace {

// The period of a report: from the first day's start to the last second of
// the last day, both included.
QString periodo(const QString& coluna, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3")
        .arg(coluna, DialetoSql::date(Dt_Inicial), DialetoSql::dateTime(Data::civil(Dt_Final.date(), QTime(23, 59, 59))));
}

QString fimDoDia(const QDateTime& dia)
{
    // Whatever time the day carries is replaced: 5 March 08:30 becomes 5 March 23:59:59.
    return DialetoSql::dateTime(Data::civil(dia.date(), QTime(23, 59, 59)));
}

}  // namespace

bool DALEmpresaUsuaria::AtualizarPrecoCondicaoEspecial()
{
    static const char* const membro = "AtualizarPrecoCondicaoEspecial";
    return protegido(membro, [&] {
        const QString label = rotulo(membro);
        ConexaoAberta conexao(ObVOSistema(), label);
        // The condition narrows the update to the company of the held record, and it names the
        // table CondEspecialPreco, so the statement it goes into must know that table under this
        // name.
        PrecoCondicaoEspecial::atualizar(ObVOSistema(), label,
                                         QStringLiteral("CondEspecialPreco.Cd_PessoaUsuaria = %1")
                                             .arg(ObVO().Cd_PessoaUsuaria()));
        conexao.fechar();
        return true;
    });
}

db::Recordset DALEmpresaUsuaria::rsTipoRecebimento()
{
    return abrirDesligada("rsTipoRecebimento", QStringLiteral("SELECT * FROM TipoRecebimento"));
}

db::Recordset DALEmpresaUsuaria::rsBombas()
{
    return abrirDesligada("rsBombas", QStringLiteral("SELECT * FROM Bomba WHERE Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria()));
}

db::Recordset DALEmpresaUsuaria::rsTransferenciaEntrada()
{
    return abrirDesligada("rsTransferenciaEntrada", QStringLiteral("SELECT * FROM ItemTransfEmbalagem"));
}

db::Recordset DALEmpresaUsuaria::rsECFsCadastrados()
{
    return abrirDesligada("rsECFsCadastrados",
                 QStringLiteral("SELECT * FROM ECF WHERE Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria()));
}

db::Recordset DALEmpresaUsuaria::rsCuponsDeContaAReceber(int32_t Cd_ContaAReceber)
{
    // The four columns are the ones by which rsRecebimentosDasVendas joins a coupon to its
    // receipts, so the result is enough to find each coupon again.
    return abrirDesligada("rsCuponsDeContaAReceber",
                 QStringLiteral("SELECT Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao FROM CupomFiscal"
                                " WHERE Cd_ContaAReceber = %1")
                     .arg(Cd_ContaAReceber));
}

namespace {

// Payments of the company in the period reaching an expense or a purchase
// invoice through their link rows; each selection gives the nine columns of
// the report table in its order.
QString pagamentosDeDespesa(const QString& ligacao, const QString& condicoes)
{
    // The link text must bring in an alias L with the column No_Despesa, since the join to Despesa
    // reads it. An expense has no payable number, due date or supplier's document here, so 0, the
    // payment date and an empty text hold those places and keep the columns lined up for the
    // UNION. The supplier's LEFT JOIN keeps expenses without a person.
    return QStringLiteral("SELECT 'DESPESA' AS Ds_Origem, Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, Pagamento.Dt_Pagamento,"
                          " 0 AS No_ContasAPagar, Pagamento.Dt_Pagamento AS Dt_Vencimento, Despesa.No_Nota,"
                          " '' AS Id_DocumentoFornecedor, ABS(Pagamento.Vl_Pagamento) AS Vl_Pagamento"
                          " FROM Pagamento ")
           + ligacao
           + QStringLiteral(" INNER JOIN Despesa ON Despesa.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
                            " AND Despesa.No_Despesa = L.No_Despesa"
                            " LEFT JOIN Pessoa ON Pessoa.Cd_Pessoa = Despesa.Cd_Fornecedor WHERE ")
           + condicoes;
}

// Relies on Pagamento standing before it in the FROM, and leaves ContaAPagar in reach for the link
// to an expense or an invoice that each user adds.
const QString pagamentoDeConta = QStringLiteral(
    "INNER JOIN PagamentoDeConta ON PagamentoDeConta.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
    " AND PagamentoDeConta.Cd_Pagamento = Pagamento.Cd_Pagamento"
    " INNER JOIN ContaAPagar ON ContaAPagar.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
    " AND ContaAPagar.No_ContasAPagar = PagamentoDeConta.No_ContasAPagar");

// Nulls first among the names, as the report was laid out.
const QString ordemDosPagamentos =
    QStringLiteral("Ds_Origem, Dt_Pagamento, CASE WHEN Nm_Pessoa IS NULL THEN 0 ELSE 1 END, Nm_Pessoa");

}  // namespace

db::Recordset DALEmpresaUsuaria::pagamentosNoPeriodo(const char* membro, const QDateTime& Dt_Inicial,
                                                     const QDateTime& Dt_Final, bool somenteComNota)
{
    return protegido(membro, [&] {
        const QString doPeriodo = QStringLiteral("Pagamento.Cd_PessoaUsuaria = %1 AND ").arg(empresaDoSistema())
                                  + periodo(QStringLiteral("Pagamento.Dt_Pagamento"), Dt_Inicial, Dt_Final);
        // These two conditions are all that separates the two public reports. When empty, expenses
        // and invoices come in whatever their note number.
        const QString notaDespesa = somenteComNota ? QStringLiteral(" AND Despesa.No_Nota > 0") : QString();
        const QString notaEntrada = somenteComNota ? QStringLiteral(" AND NotaEntrada.No_Nota > 0") : QString();
        // First way to an expense: the payment settles a payable, and the payable was raised for
        // the expense.
        const QString porConta =
            pagamentosDeDespesa(pagamentoDeConta
                                    + QStringLiteral(" INNER JOIN ContaAPagarDeDespesa L"
                                                     " ON L.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
                                                     " AND L.No_ContasAPagar = ContaAPagar.No_ContasAPagar"),
                                doPeriodo + notaDespesa);
        // Second way to an expense: the payment is linked to it directly, without a payable in
        // between.
        const QString direto = pagamentosDeDespesa(
            QStringLiteral("INNER JOIN PagamentoDeDespesa L ON L.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
                           " AND L.Cd_Pagamento = Pagamento.Cd_Pagamento"),
            doPeriodo + notaDespesa);
        // In a UNION the column names come from the first selection, so most of these columns need
        // no alias, but their order must match it one by one. The invoice is found by number and
        // supplier together, since a number alone may belong to several suppliers.
        const QString compras =
            QStringLiteral("SELECT 'COMPRA P/COMERCIALIZAÇÃO', Pessoa.Cd_Pessoa, Pessoa.Nm_Pessoa, Pagamento.Dt_Pagamento,"
                           " ContaAPagar.No_ContasAPagar, ContaAPagar.Dt_Vencimento, NotaEntrada.No_Nota,"
                           " ContaAPagar.Id_DocumentoFornecedor, ABS(Pagamento.Vl_Pagamento) FROM Pagamento ")
            + pagamentoDeConta
            + QStringLiteral(" INNER JOIN ContaAPagarDeNotaEntrada L ON L.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
                             " AND L.No_ContasAPagar = ContaAPagar.No_ContasAPagar"
                             " INNER JOIN NotaEntrada ON NotaEntrada.Cd_PessoaUsuaria = Pagamento.Cd_PessoaUsuaria"
                             " AND NotaEntrada.No_Nota = L.No_Nota AND NotaEntrada.Cd_Fornecedor = L.Cd_Fornecedor"
                             " LEFT JOIN Pessoa ON Pessoa.Cd_Pessoa = NotaEntrada.Cd_Fornecedor WHERE ")
            + doPeriodo + notaEntrada;
        const TabelaDePreparo pagamentos(QStringLiteral("TempRelPagamento1"), dialeto(), ObVOSistema());
        // Emptied right before it is filled, so the report never carries rows of an earlier run.
        executar(pagamentos.limpar());
        // UNION ALL keeps equal rows, so two payments of the same amount on the same day both
        // stay; UNION would merge them and lower the total. The three selections are wrapped as U
        // so that the numbering can order by the common column names.
        executar(pagamentos.inserir(
            TabelaDePreparo::numeracao(QStringLiteral("0"), QStringLiteral("ORDER BY ") + ordemDosPagamentos),
            QStringLiteral("U.*"),
            QStringLiteral("FROM (%1 UNION ALL %2 UNION ALL %3) U").arg(porConta, direto, compras)));
        return abrirDesligada(pagamentos.ler());
    });
}

db::Recordset DALEmpresaUsuaria::rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(const QDateTime& Dt_Inicial,
                                                                                  const QDateTime& Dt_Final)
{
    return pagamentosNoPeriodo("rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo", Dt_Inicial, Dt_Final, true);
}

db::Recordset DALEmpresaUsuaria::rsPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return pagamentosNoPeriodo("rsPagamentoDeContasNoPeriodo", Dt_Inicial, Dt_Final, false);
}

db::Recordset DALEmpresaUsuaria::rsContaAPagarEmAbertoVencimentoMenorIgualA(const QDateTime& Dt_Vencimento)
{
    return protegido("rsContaAPagarEmAbertoVencimentoMenorIgualA", [&] {
        // The bank is optional and a payable without one stays in the list, but the supplier must
        // exist as a person. The limit runs to the end of the given day, so a due date stamped
        // later on that same day is still taken.
        return abrirDesligada(
            QStringLiteral("SELECT ContaAPagar.No_ContasAPagar, Pessoa.Nm_Pessoa, ContaAPagar.Id_DocumentoFornecedor,"
                           " Banco.Cd_Banco, Banco.Nm_Banco, ContaAPagar.No_Situacao, ContaAPagar.Dt_Vencimento,"
                           " ContaAPagar.Vl_Debito, ContaAPagar.Vl_Pagamentos, ContaAPagar.Vl_SaldoDebito"
                           " FROM ContaAPagar INNER JOIN Pessoa ON ContaAPagar.Cd_Fornecedor = Pessoa.Cd_Pessoa"
                           " LEFT JOIN Banco ON ContaAPagar.Cd_BancoContaAPagar = Banco.Cd_Banco"
                           " WHERE ContaAPagar.Cd_PessoaUsuaria = %1 AND ContaAPagar.No_Situacao <> 3"
                           " AND ContaAPagar.Vl_SaldoDebito > 0 AND ContaAPagar.Dt_Vencimento <= %2"
                           " ORDER BY ContaAPagar.Dt_Vencimento, Pessoa.Nm_Pessoa")
                .arg(empresaDoSistema())
                .arg(fimDoDia(Dt_Vencimento)));
    });
}

namespace {

// The work tables of the receipts report, on the running connection only.
const QString porGrupo = QStringLiteral("VendaPorGrupo");
const QString porForma = QStringLiteral("VendaPorForma");
// Holds a single row, the sum of the group table, which is why the final query can put it beside
// every row without a join condition.
const QString total = QStringLiteral("VendaTotal");

// The ELSE also takes Null and unlisted types, so every receipt falls in some group. Both work
// tables must use this same text, because the final query joins them by the group name.
const QString grupoDoTipo = QStringLiteral(
    "CASE TipoRecebimento.No_TipoPagamento WHEN 0 THEN 'OUTROS' WHEN 1 THEN 'CREDITO*' WHEN 2 THEN 'CHEQUE'"
    " WHEN 3 THEN 'DINHEIRO' WHEN 4 THEN 'CARTAO' ELSE 'INDEFINIDO' END");

}  // namespace

db::Recordset DALEmpresaUsuaria::rsRecebimentosDasVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("rsRecebimentosDasVendas", [&] {
        const DialetoSql& d = dialeto();
        const db::Motor motor = d.motor();
        const QString texto = tipos::VarChar(40).ddl(motor);
        const QString dinheiro = tipos::Money.ddl(motor);
        // Used for the credit sales, which are valued from the coupon itself and not from
        // receipts.
        const QString cupons = QStringLiteral(" FROM CupomFiscal WHERE CupomFiscal.Cd_PessoaUsuaria = %1 AND ")
                                   .arg(empresaDoSistema())
                               + periodo(QStringLiteral("CupomFiscal.Dt_Emissao"), Dt_Inicial, Dt_Final);
        // The period is tested on the coupon's issue date, so a receipt counts by the day of the
        // sale it paid. A coupon paid in two forms gives two rows here, one for each receipt.
        const QString recebimentos =
            QStringLiteral(" FROM CupomFiscal INNER JOIN RecebimentoCupom"
                           " ON RecebimentoCupom.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                           " AND RecebimentoCupom.No_Impressora = CupomFiscal.No_Impressora"
                           " AND RecebimentoCupom.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                           " AND RecebimentoCupom.Dt_Emissao = CupomFiscal.Dt_Emissao"
                           " INNER JOIN Recebimento ON Recebimento.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                           " AND Recebimento.No_Recebimento = RecebimentoCupom.No_Recebimento"
                           " INNER JOIN TipoRecebimento ON TipoRecebimento.Cd_TipoRecebimento = Recebimento.Cd_TipoRecebimento"
                           " WHERE CupomFiscal.Cd_PessoaUsuaria = %1 AND ")
                .arg(empresaDoSistema())
            + periodo(QStringLiteral("CupomFiscal.Dt_Emissao"), Dt_Inicial, Dt_Final);
        // Without a GROUP BY this gives one row in any case. When nothing was sold on credit the
        // amount is Null, and the group "A CREDITO" still appears in the report; the work tables
        // are created without NOT NULL, and SUM passes over it in the grand total.
        const QString vendasACredito =
            QStringLiteral("SUM(CupomFiscal.Vl_TotalLiquido)") + cupons + QStringLiteral(" AND CupomFiscal.Tp_Venda BETWEEN 11 AND 19");
        // Each share over whole units of both totals; none over a total of
        // no whole unit.
        const auto parte = [&](const QString& a, const QString& b) {
            // A share of 50.40 in 200.60 is worked as 50 / 201 and gives 0.2488. A divisor of 0.40
            // rounds to 0, which NULLIF turns into Null, so the share is Null where the division
            // would otherwise fail.
            return d.round(QStringLiteral("%1 / NULLIF(%2, 0)").arg(d.round(a, 0), d.round(b, 0)), 4);
        };

        const TabelaDePreparo resultado(QStringLiteral("TempRelRecebimento4"), dialeto(), ObVOSistema());
        executar(resultado.limpar());
        // A former call on the same connection may have left these tables behind, and CREATE would
        // fail on them.
        for (const QString& t : {porGrupo, porForma, total})
            executar(DialetoSql::dropTemp(t));
        executar(DialetoSql::createTemp(porGrupo)
                 + QStringLiteral(" (Nm_GrupoRecebimento %1, Vl_TotalRecebimento %2)").arg(texto, dinheiro));
        // One row for each payment type, the coarse level of the report. The credit sales follow
        // as a group of their own, since no receipt stands for them.
        executar(QStringLiteral("INSERT INTO %1 SELECT %2, SUM(Recebimento.Vl_Recebimento)")
                     .arg(DialetoSql::temp(porGrupo), grupoDoTipo)
                 + recebimentos + QStringLiteral(" GROUP BY TipoRecebimento.No_TipoPagamento"));
        executar(QStringLiteral("INSERT INTO %1 SELECT 'A CREDITO', ").arg(DialetoSql::temp(porGrupo)) + vendasACredito);
        executar(DialetoSql::createTemp(porForma)
                 + QStringLiteral(" (Nm_GrupoRecebimento %1, Nm_TipoRecebimento %1, Vl_TotalRecebimento %2)")
                       .arg(texto, dinheiro));
        // The fine level: the same receipts split by the name of the receipt type. The credit
        // sales are given a matching group and the form "CUPOM FISCAL", for without a row here the
        // inner join would drop their group.
        executar(QStringLiteral("INSERT INTO %1 SELECT %2, TipoRecebimento.Nm_TipoRecebimento, SUM(Recebimento.Vl_Recebimento)")
                     .arg(DialetoSql::temp(porForma), grupoDoTipo)
                 + recebimentos
                 + QStringLiteral(" GROUP BY TipoRecebimento.Nm_TipoRecebimento, TipoRecebimento.No_TipoPagamento"));
        executar(QStringLiteral("INSERT INTO %1 SELECT 'A CREDITO', 'CUPOM FISCAL', ").arg(DialetoSql::temp(porForma))
                 + vendasACredito);
        executar(DialetoSql::createTemp(total) + QStringLiteral(" (Vl_TotalRecebimento %1)").arg(dinheiro));
        // Must run after both inserts into the group table, or the credit sales would be missing
        // from the grand total.
        executar(QStringLiteral("INSERT INTO %1 SELECT SUM(Vl_TotalRecebimento) FROM %2")
                     .arg(DialetoSql::temp(total), DialetoSql::temp(porGrupo)));
        // Each form is printed with its group's total and the grand total beside it. A form of 100
        // in a group of 200 and a total of 400 gets the shares 0.5 of the group and 0.25 of the
        // total, and its group gets 0.5. The amounts go in by position, in the order form in
        // group, form in total, group in total.
        executar(resultado.inserir(
            TabelaDePreparo::numeracao(QStringLiteral("0"),
                                       QStringLiteral("ORDER BY G.Nm_GrupoRecebimento, F.Nm_TipoRecebimento")),
            QStringLiteral("G.Nm_GrupoRecebimento, F.Nm_TipoRecebimento, G.Vl_TotalRecebimento, F.Vl_TotalRecebimento,"
                           " T.Vl_TotalRecebimento, %1, %2, %3")
                .arg(parte(QStringLiteral("F.Vl_TotalRecebimento"), QStringLiteral("G.Vl_TotalRecebimento")),
                     parte(QStringLiteral("F.Vl_TotalRecebimento"), QStringLiteral("T.Vl_TotalRecebimento")),
                     parte(QStringLiteral("G.Vl_TotalRecebimento"), QStringLiteral("T.Vl_TotalRecebimento"))),
            QStringLiteral("FROM %1 G INNER JOIN %2 F ON F.Nm_GrupoRecebimento = G.Nm_GrupoRecebimento, %3 T")
                .arg(DialetoSql::temp(porGrupo), DialetoSql::temp(porForma), DialetoSql::temp(total))));
        return abrirDesligada(resultado.ler());
    });
}

namespace {

// The texts and sums of the receivables summary. Dates are the period's
// first second, its last second and the next day's first second.
struct ResumoContaAReceber {
    // Just a reference, so the object must not outlive the dialect it was built from.
    const DialetoSql& d;
    // The last second serves the tests that include the end, and the next day's start serves the
    // ones that use "<" or ">=". The two are not interchangeable.
    QString inicio, fim, diaSeguinte;

    static constexpr const char* cupomACredito = "CF.Tp_Venda BETWEEN 10 AND 19";
    // Null counts as typed in. The invoiced lines ask for a value other than 0, which Null does
    // not pass, so a receivable falls under one of the two headings and never under both.
    static constexpr const char* digitada = "(C.Ic_EFechamento = 0 OR C.Ic_EFechamento IS NULL)";
    // No_DocDebito is read as a receivable's code in these texts, and this condition goes with it
    // each time; without it, receipts of another document type with the same number would be
    // counted.
    static constexpr const char* recebimentoEmConta = "R.Tp_DocDebito = 10";

    QString noPeriodo(const char* coluna) const
    {
        return QStringLiteral("%1 BETWEEN %2 AND %3").arg(QLatin1String(coluna), inicio, fim);
    }
    // The outer COALESCE covers a sum over no rows, which SQL gives as Null. Without it the
    // differences built from these sums would turn Null as a whole.
    static QString soma(const char* valor) { return QStringLiteral("COALESCE(SUM(COALESCE(%1, 0)), 0)").arg(QLatin1String(valor)); }
    QString texto(const char* x) const { return d.toText(QLatin1String(x)); }
    // dd/mm/yyyy of a date column.
    QString diaMesAno(const char* x) const
    {
        // Counts on the text form starting with yyyy-mm-dd: from 2024-03-05 it takes 05, then 03,
        // then 2024, and gives 05/03/2024. A Null date makes the whole expression Null, so users
        // that must print something wrap it.
        const QString t = texto(x);
        return QStringLiteral("SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4)").arg(t);
    }
    // A row of a summary or detail section: its four fixed columns.
    QString linha(int grupo, const char* nomeGrupo, int lancamento, const char* label) const
    {
        // Leaves the SELECT open after four columns; the caller must add the description and the
        // amount to complete the six. The labels hold accented letters, so they are read as UTF-8.
        return QStringLiteral("SELECT %1, %2, %3, %4, ")
            .arg(grupo)
            .arg(d.text(QString::fromUtf8(nomeGrupo)))
            .arg(lancamento)
            .arg(d.text(QString::fromUtf8(label)));
    }
    QString resumo(int grupo, const char* nomeGrupo, int lancamento, const char* descricao, const QString& valor) const
    {
        // The amount is an SQL expression and goes in unquoted, while the description is quoted as
        // text.
        return linha(grupo, nomeGrupo, lancamento, "DESCRICAO") + d.text(QString::fromUtf8(descricao))
               + QStringLiteral(", ") + valor;
    }

    QString recebimentosDoPeriodo() const
    {
        // The summary lines and the detail lines both take their FROM from here, so they cover the
        // same receipts. The joins to the type and the person are there for the detail, which
        // prints their names.
        return QStringLiteral(" FROM Recebimento R INNER JOIN TipoRecebimento T ON T.Cd_TipoRecebimento = R.Cd_TipoRecebimento"
                              " INNER JOIN ContaAReceber C ON C.Cd_ContaAReceber = R.No_DocDebito"
                              " INNER JOIN Pessoa P ON P.Cd_Pessoa = C.Cd_Pessoa WHERE ")
               + QLatin1String(recebimentoEmConta) + QStringLiteral(" AND ") + noPeriodo("R.Dt_Lancamento");
    }

    // Sources 1 to 13: the summaries and the per-movement detail.
    QStringList movimento() const
    {
        static const char* const cupons = "RESUMO CUPONS A RECEBER (NÃO FATURADO)";
        static const char* const contas = "RESUMO CONTAS A RECEBER";
        const QString deCupons = QStringLiteral(" FROM CupomFiscal CF WHERE ") + QLatin1String(cupomACredito);
        const QString deContas = QStringLiteral(" FROM ContaAReceber C WHERE ");
        const QString nome = QStringLiteral("RTRIM(P.Nm_Pessoa)");
        // The marker %1 is left open on purpose, for the alias of the table that holds the
        // receivable's code: CF for coupons, C for receivables. It must be filled before the text
        // goes into a query.
        const QString nomeEConta = nome + QStringLiteral(" || '-' || ") + texto("%1.Cd_ContaAReceber");
        const QString cuponsDoCliente = QStringLiteral(" FROM CupomFiscal CF INNER JOIN Pessoa P ON P.Cd_Pessoa = CF.Cd_Cliente WHERE ")
                                        + QLatin1String(cupomACredito);
        const QString textoDoRecebimento = nomeEConta.arg(QStringLiteral("C"))
                                           + QStringLiteral(" || '-' || RTRIM(T.Nm_TipoRecebimento) || '-' || ")
                                           + texto("R.No_Recebimento");
        // Each entry is a whole SELECT of six columns, fit for a UNION ALL. What leaves a balance
        // is negative, so the lines of a group can be added: 100 of earlier coupons, 50 sold and
        // -30 invoiced leave 120. Among the receivables, a receipt of 110 that holds 10 of
        // interest enters as -110 and +10, so the debt falls by 100. The opening coupons are those
        // issued before the period and not yet invoiced when it began, even if they have been
        // invoiced since.
        return {
            resumo(1, cupons, 1, "SALDO ANTERIOR", soma("CF.Vl_TotalLiquido")) + deCupons
                + QStringLiteral(" AND CF.Dt_Emissao < %1 AND (CF.Dt_EfeFechamento IS NULL OR CF.Dt_EfeFechamento >= %1)").arg(inicio),
            resumo(1, cupons, 2, "VENDA A CREDITO NO PERIODO(*1)", soma("CF.Vl_TotalLiquido")) + deCupons
                + QStringLiteral(" AND ") + noPeriodo("CF.Dt_Emissao"),
            resumo(1, cupons, 3, "FATURADAS NO PERIODO(*2)", QStringLiteral("-") + soma("CF.Vl_TotalLiquido")) + deCupons
                + QStringLiteral(" AND ") + noPeriodo("CF.Dt_EfeFechamento"),
            resumo(2, contas, 1, "SALDO ANTERIOR",
                   QStringLiteral("(SELECT %1 FROM ContaAReceber C WHERE C.Dt_Lanc < %2)"
                                  " - (SELECT %3 FROM Recebimento R INNER JOIN ContaAReceber C ON C.Cd_ContaAReceber = R.No_DocDebito"
                                  " WHERE %4 AND R.Dt_Lancamento < %2 AND C.Dt_Lanc < %2)")
                       .arg(soma("C.Vl_Debito"), inicio, soma("R.Vl_Amortizacao"), QLatin1String(recebimentoEmConta))),
            resumo(2, contas, 2, "DIGITADAS NO PERIODO(*3)", soma("C.Vl_Debito")) + deContas + QLatin1String(digitada)
                + QStringLiteral(" AND ") + noPeriodo("C.Dt_Lanc"),
            resumo(2, contas, 3, "FATURADAS NO PERIODO(*2)",
                   soma("C.Vl_Debito") + QStringLiteral(" - ") + soma("C.Vl_DesPag") + QStringLiteral(" + ") + soma("C.Vl_AcrPag"))
                + deContas + QStringLiteral("C.Ic_EFechamento <> 0 AND ") + noPeriodo("C.Dt_Lanc"),
            resumo(2, contas, 4, "RECEBIDAS NO PERIODO(*5)", QStringLiteral("-") + soma("R.Vl_Recebimento"))
                + recebimentosDoPeriodo(),
            resumo(2, contas, 5, "JUROS RECEBIDOS NO PERIODO(*6)", soma("R.Vl_JurosRec")) + recebimentosDoPeriodo(),
            linha(3, "VENDA A CREDITO NO PERIODO(*1)", 2, "PESSOA") + nome + QStringLiteral(", SUM(CF.Vl_TotalLiquido)")
                + cuponsDoCliente + QStringLiteral(" AND ") + noPeriodo("CF.Dt_Emissao") + QStringLiteral(" GROUP BY ") + nome,
            linha(4, "FATURADAS NO PERIODO(*2)", 3, "PESSOA - CONTA") + nomeEConta.arg(QStringLiteral("CF"))
                + QStringLiteral(", -") + soma("CF.Vl_TotalLiquido") + cuponsDoCliente + QStringLiteral(" AND ")
                + noPeriodo("CF.Dt_EfeFechamento") + QStringLiteral(" GROUP BY ") + nomeEConta.arg(QStringLiteral("CF")),
            linha(5, "DIGITADAS NO PERIODO(*3)", 2, "PESSOA - CONTA") + nomeEConta.arg(QStringLiteral("C")) + QStringLiteral(", ")
                + soma("C.Vl_Debito") + QStringLiteral(" FROM ContaAReceber C INNER JOIN Pessoa P ON P.Cd_Pessoa = C.Cd_Pessoa WHERE ")
                + QLatin1String(digitada) + QStringLiteral(" AND ") + noPeriodo("C.Dt_Lanc") + QStringLiteral(" GROUP BY ")
                + nomeEConta.arg(QStringLiteral("C")),
            linha(7, "RECEBIDAS NO PERIODO(*5)", 4, "PESSOA - CONTA - RECEBIMENTO - OBSERVAÇÃO")
                + QStringLiteral("SUBSTR(%1 || '-' || COALESCE(RTRIM(C.Ds_Observacao), ''), 1, 200), -R.Vl_Recebimento")
                      .arg(textoDoRecebimento)
                + recebimentosDoPeriodo(),
            linha(8, "JUROS RECEBIDOS NO PERIODO(*6)", 5, "PESSOA - CONTA - TIPO - RECEBIMENTO") + textoDoRecebimento
                + QStringLiteral(", R.Vl_JurosRec") + recebimentosDoPeriodo() + QStringLiteral(" AND R.Vl_JurosRec <> 0"),
        };
    }

    // Source 14: credit coupons still not invoiced at the end of the last day.
    QString cuponsEmAberto() const
    {
        // The state is the one at the end of the period, not today's: with a period ending 31
        // March, a coupon issued on 20 March and invoiced on 2 April is still open. One row stands
        // for a customer and due date, and a group whose sum is not above 0 is left out. A missing
        // due date prints as empty text and sorts first within the customer.
        return linha(9, "CUPONS A RECEBER NÃO FATURADO (ANALÍTICO)", 6, "CLIENTE - CODIGO - VENCIMENTO")
               + QStringLiteral("COALESCE(P.Nm_Pessoa, '') || ' - ' || %1 || ' - ' || COALESCE(%2, ''), %3"
                                " FROM CupomFiscal CF INNER JOIN Pessoa P ON P.Cd_Pessoa = CF.Cd_Cliente WHERE ")
                     .arg(texto("CF.Cd_Cliente"), diaMesAno("CF.Dt_Vencimento"), soma("CF.Vl_TotalLiquido"))
               + QLatin1String(cupomACredito)
               + QStringLiteral(" AND CF.Dt_Emissao < %1 AND (CF.Dt_EfeFechamento IS NULL OR CF.Dt_EfeFechamento >= %1)"
                                " GROUP BY CF.Cd_Cliente, P.Nm_Pessoa, CF.Dt_Vencimento HAVING %2 > 0"
                                " ORDER BY P.Nm_Pessoa, CASE WHEN CF.Dt_Vencimento IS NULL THEN 0 ELSE 1 END,"
                                " CF.Dt_Vencimento")
                     .arg(diaSeguinte, soma("CF.Vl_TotalLiquido"));
    }

    // Source 15: every receivable posted up to the end that still has a
    // balance at the end, by its amortisations posted up to then.
    QString contasEmAberto() const
    {
        // The balance is worked out as of the end date: a debit of 300 with 100 amortised by then
        // and 200 later shows 200. The inner SELECT exists so that the outer WHERE can test the
        // computed balance. The test is "<> 0", so an account amortised beyond its debit also
        // appears, with a negative balance.
        return QStringLiteral("SELECT 10, 'CONTAS A RECEBER (ANALÍTICO)', 7, 'PESSOA - CONTA - VENCIMENTO',"
                              " RTRIM(S.Nm_Pessoa) || ' - ' || %1 || ' - ' || %2, S.Vl_Saldo FROM"
                              " (SELECT P.Nm_Pessoa, C.Cd_ContaAReceber, C.Dt_Vencimento, COALESCE(C.Vl_Debito, 0)"
                              " - (SELECT %3 FROM Recebimento R WHERE %4 AND R.No_DocDebito = C.Cd_ContaAReceber"
                              " AND R.Dt_Lancamento <= %5) AS Vl_Saldo"
                              " FROM ContaAReceber C INNER JOIN Pessoa P ON P.Cd_Pessoa = C.Cd_Pessoa WHERE C.Dt_Lanc <= %5) S"
                              " WHERE S.Vl_Saldo <> 0 ORDER BY S.Nm_Pessoa, S.Cd_ContaAReceber")
            .arg(texto("S.Cd_ContaAReceber"), diaMesAno("S.Dt_Vencimento"), soma("R.Vl_Amortizacao"),
                 QLatin1String(recebimentoEmConta), fim);
    }
};

}  // namespace

void DALEmpresaUsuaria::GerarResumoContaAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    static const char* const membro = "GerarResumoContaAReceber";
    protegido(membro, [&] {
        // The members are filled by position, and three of them are texts of the same type, so a
        // swapped pair would compile and shift the period.
        const ResumoContaAReceber r{dialeto(), DialetoSql::date(Dt_Inicial),
                                    fimDoDia(Dt_Final), DialetoSql::date(Dt_Final.addDays(1))};
        // The whole table is emptied, whatever report it held, so it serves one summary at a time.
        // The DELETE must come first, as the three inserts add to what they find. Each statement
        // opens and closes its own bracket.
        executarComConexao(membro, QStringLiteral("DELETE FROM TempContaAReceber10"));
        executarComConexao(membro, QStringLiteral("INSERT INTO TempContaAReceber10 ")
                                       + r.movimento().join(QStringLiteral(" UNION ALL ")));
        // The two open-item lists have an ORDER BY of their own. Inside the UNION ALL it would
        // apply to the whole statement, so each list is inserted separately.
        executarComConexao(membro, QStringLiteral("INSERT INTO TempContaAReceber10 ") + r.cuponsEmAberto());
        executarComConexao(membro, QStringLiteral("INSERT INTO TempContaAReceber10 ") + r.contasEmAberto());
    });
}

namespace {

// A label's four fields as the list gives them: code, name, bar code, price.
enum CampoEtiqueta { Codigo, Nome, CodBarras, Preco };

// A number of the list: empty is 0, anything else must read as a number.
template <class T, class Ler>
T numeroDaEtiqueta(const QString& texto, Ler ler)
{
    // Blanks are cut first, so a field of spaces counts as empty and gives 0.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // The conversion must use up the whole text: "12a" sets ok to false and is refused, not read
    // as 12.
    const T valor = ler(t, &ok);
    if (!ok)
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    return valor;
}

int32_t codigoDaEtiqueta(const QString& texto)
{
    // toInt also refuses what does not fit 32 bits, so 3000000000 ends in the type error and not
    // in a wrapped code.
    return numeroDaEtiqueta<int32_t>(texto, [](const QString& t, bool* ok) { return t.toInt(ok); });
}

// The price with a decimal comma or point.
double precoDaEtiqueta(QString texto)
{
    // "7,50" and "7.50" both read as 7.5. Since every comma becomes a point, a price with a
    // thousands point such as "1.234,50" turns into "1.234.50" and is refused.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return numeroDaEtiqueta<double>(texto, [](const QString& t, bool* ok) { return t.toDouble(ok); });
}

// A text wider than its column is refused on both engines alike.
QString textoDaEtiqueta(const DialetoSql& d, const QString& texto, qsizetype largura, const QString& coluna)
{
    // The width itself still passes: a name of 40 characters fits Nm_Produto1, and one of 41
    // raises the error with the column's name in it.
    if (texto.size() > largura)
        throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Texto maior que a coluna %1").arg(coluna));
    return d.text(texto);
}

}  // namespace

void DALEmpresaUsuaria::inserirEtiquetas(const TabelaDePreparo& etiquetas, int linhas,
                                         const QStringList (&linha)[3]) const
{
    QStringList valores;
    // A table row has room for three labels and is written whole. A slot without a label gives
    // code 0, empty texts and price 0. A text that cannot be converted throws here, before the
    // insert is run.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const QStringList& e = linha[i];
        // An unused slot is an empty list, on which at() must not be called, so its fields are
        // read as empty text.
        const auto campo = [&](CampoEtiqueta c) { return e.isEmpty() ? QString() : e.at(c); };
        // The list gives the bar code before the price and the table takes them the other way
        // round; the enum picks each field by its place, so this order must follow the table.
        valores << QString::number(codigoDaEtiqueta(campo(Codigo)))
                << textoDaEtiqueta(dialeto(), campo(Nome), 40, QStringLiteral("Nm_Produto") + n)
                << DialetoSql::number(precoDaEtiqueta(campo(Preco)))
                << textoDaEtiqueta(dialeto(), campo(CodBarras), 15, QStringLiteral("Cd_CodBarras") + n);
    }
    // The parameter counts the rows already written, so the first row is numbered 1.
    executarComConexao("rsEtiquetaProdutos",
                       etiquetas.inserir(QString::number(linhas + 1), valores.join(QStringLiteral(", "))));
}

// A slot is free while its code is empty: a label without a code is taken
// over by the next one, except in the third slot, which completes the row.
db::Recordset DALEmpresaUsuaria::rsEtiquetaProdutos(const QString& Produtos)
{
    static const char* const membro = "rsEtiquetaProdutos";
    return protegido(membro, [&] {
        // Splitting an empty text would yield one empty record, which the field test below would
        // refuse; an empty list of products simply means no labels.
        const QStringList registros = Produtos.isEmpty() ? QStringList() : Produtos.split(QLatin1Char('|'));
        const TabelaDePreparo etiquetas(QStringLiteral("TempRelProduto5"), dialeto(), ObVOSistema());
        executarComConexao(membro, etiquetas.limpar());
        int linhas = 0;
        QStringList linha[3];
        // The emptiness test comes first and keeps at() away from a slot that was never filled.
        const auto livre = [&](int i) { return linha[i].isEmpty() || linha[i].at(Codigo).isEmpty(); };
        for (const QString& registro : registros) {
            const QStringList campos = registro.split(QLatin1Char(';'));
            // Fields beyond the fourth are ignored, but fewer than four are an error. A bar at the
            // very end of the text makes a last, empty record and fails here too.
            if (campos.size() < 4)
                throw Erro::doRuntime(ErroNumero::IndiceForaDoIntervalo);
            const QStringList etiqueta = campos.mid(0, 4);
            // Slots fill from left to right. With labels 1 to 4, the first three make row 1 and
            // are written at once, and label 4 opens the next row.
            if (livre(0)) {
                linha[0] = etiqueta;
            } else if (livre(1)) {
                linha[1] = etiqueta;
            } else {
                linha[2] = etiqueta;
                // The old count is passed and then raised: the first full row is inserted with 0
                // and the next one with 1.
                inserirEtiquetas(etiquetas, linhas++, linha);
                linha[0] = linha[1] = linha[2] = QStringList();
            }
        }
        // The first slot decides for the whole remainder, because the second is not used before
        // the first holds a code. After an exact multiple of three labels it is free again, and no
        // blank row is added.
        if (!livre(0))
            inserirEtiquetas(etiquetas, linhas, linha);
        return desligadaComConexao(membro, etiquetas.ler());
    });
}

bool DALEmpresaUsuaria::existeControleResponsabilidade(const char* membro, int tipo)
{
    return protegido(membro, [&] {
        // membro names the public member both to protegido and in the label of the connection
        // bracket. COUNT gives one row even when no pump matches, so it is the comparison with 0
        // that decides.
        db::Recordset rs = desligadaComConexao(
            membro, QStringLiteral("SELECT COUNT(*) AS Qt_Bombas FROM Bomba WHERE Cd_PessoaUsuaria = %1"
                                   " AND No_TipoControleResponsabilidade = %2")
                        .arg(empresaDoSistema())
                        .arg(tipo));
        if (rs.Eof())
            return false;
        const Variant quantidade = rs.valor(QStringLiteral("Qt_Bombas"));
        return !quantidade.ehNull() && quantidade.paraLong() > 0;
    });
}

bool DALEmpresaUsuaria::ExisteControleResponsabilidadePorTrocaTurno()
{
    return existeControleResponsabilidade("ExisteControleResponsabilidadePorTrocaTurno", NaTrocaDeTurno);
}

bool DALEmpresaUsuaria::ExisteControleResponsabilidadePorDesbloqueioDeBico()
{
    return existeControleResponsabilidade("ExisteControleResponsabilidadePorDesbloqueioDeBico", ACadaAbastecimento);
}

QDateTime DALEmpresaUsuaria::ObterDataUltimoLmc()
{
    return protegido("ObterDataUltimoLmc", [&] {
        db::Recordset rs = abrirDesligada(
            QStringLiteral("SELECT MAX(Dt_Lmc) AS Dt_Lmc FROM Lmc WHERE Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria()));
        // MAX over no rows still gives a row, with Null in it, so the zero date comes from the
        // test below and not from a missing row.
        const Variant ultimo = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Dt_Lmc"));
        return ultimo.ehNull() ? Data::zero() : ultimo.paraData();
    });
}

QDateTime DALEmpresaUsuaria::ObterDataPrimeiroMovimento()
{
    return protegido("ObterDataPrimeiroMovimento", [&] {
        // Stays invalid until a date is found, which marks that there is nothing yet to compare
        // with.
        QDateTime primeiro;
        // Each table is asked for its own earliest date, by the column that dates its rows. With
        // coupons from 5 March, deliveries from 3 March 22:10 and an empty ledger, the result is 3
        // March.
        for (const auto& [tabela, coluna] : {std::pair{"CupomFiscal", "Dt_Emissao"}, std::pair{"Abastecimento", "Dt_Termino"},
                                             std::pair{"Cardex", "Dt_Emissao"}}) {
            db::Recordset rs = abrirDesligada(QStringLiteral("SELECT MIN(%2) AS Dt_Primeiro FROM %1 WHERE Cd_PessoaUsuaria = %3")
                                                  .arg(QLatin1String(tabela), QLatin1String(coluna))
                                                  .arg(ObVO().Cd_PessoaUsuaria()));
            const Variant dia = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Dt_Primeiro"));
            // A table without rows gives Null and is passed over, so it cannot pull the result
            // down to a zero date.
            if (!dia.ehNull() && (!primeiro.isValid() || dia.paraData() < primeiro))
                primeiro = dia.paraData();
        }
        // Just the day is returned; when none of the three tables has a date, the zero date stands
        // for no movement.
        return primeiro.isValid() ? Data::semHora(primeiro) : Data::zero();
    });
}

db::Recordset DALEmpresaUsuaria::rsConciliacaoEstoqueSisTubulacao(const QDateTime& Dt_Conciliacao)
{
    // The count is a subquery and not a join, so a row of SisTubulacao with nothing reconciled
    // that day still appears, with 0. The day is taken from its start to its last second, so the
    // time stored in Dt_Conciliacao does not matter.
    return abrirDesligada("rsConciliacaoEstoqueSisTubulacao",
                 QStringLiteral("SELECT S.Cd_SisTubulacao, P.Nm_Produto,"
                                " (SELECT COUNT(*) FROM ConciliacaoEstoqueSisTubulacao C"
                                " WHERE C.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND C.Cd_SisTubulacao = S.Cd_SisTubulacao"
                                " AND C.Dt_Conciliacao BETWEEN %2 AND %3) AS Qt_Conciliacao"
                                " FROM SisTubulacao S INNER JOIN Produto P ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria"
                                " AND P.Cd_Produto = S.Cd_Produto WHERE S.Cd_PessoaUsuaria = %1 ORDER BY S.Cd_SisTubulacao")
                     .arg(ObVO().Cd_PessoaUsuaria())
                     .arg(DialetoSql::date(Dt_Conciliacao), fimDoDia(Dt_Conciliacao)));
}
