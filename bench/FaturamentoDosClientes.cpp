/*
 * Bills a station's month one customer at a time in three ways: through the screen's controls,
 * through FaturamentoSeletivo, and through plain SQL that writes the receivable, the coupon marks
 * and the invoice itself. The constructors fill one ordered customer list that all three ways
 * walk, so their numbers can be compared. Each way uses up the pending coupons, so the month has
 * to be pending again before another way runs. After a way has run, resultado gathers what it left
 * in the tables; concordam then compares two such results, and notasDosCupons checks one result's
 * invoices against their coupons.
 */
#include "FaturamentoDosClientes.h"

#include "BancoDeTeste.h"
#include "BOCupomFiscal.h"
#include "BancoNaVersao.h"
#include "DALContaAReceber.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TextBox.h"
#include "VOContaAReceber.h"
#include "VOCupomFiscal.h"

#include "LinhasDoBanco.h"
#include "PostoDoMes.h"
#include "PostoDeBancada.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The customer's coupons the wizard lists, as the billing takes them.
std::vector<std::shared_ptr<BOCupomFiscal>> listados(FaturamentoDosClientes& b, int32_t cliente)
{
    // Each coupon object gets only its system and the four fields that identify a coupon: company,
    // printer, number and emission date. The list is filled completely before it is returned, so
    // the billing does not walk an open recordset.
    std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
    b.naConexao([&] {
        for (db::Recordset rs = b.processo.CuponsAFaturaSeletivoRs(FaturamentoDosClientes::empresa, cliente); !rs.Eof(); rs.MoveNext()) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&b.sistema);
            VOCupomFiscal& vo = cupom->ObVO();
            vo.Cd_PessoaUsuaria = FaturamentoDosClientes::empresa;
            vo.No_Impressora = static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong());
            vo.No_CupomFiscal = rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
            vo.setDt_Emissao(rs.valor(QStringLiteral("Dt_Emissao")).paraData());
            cupons.push_back(std::move(cupom));
        }
    });
    return cupons;
}

// The receivable as the billing fills it for the bench's customers (no
// discount, no surcharge, no collection steps).
VOContaAReceber contaDe(const VOEmpresaUsuaria& e, int32_t codigo, int32_t cliente, const Variant& total,
                        const QDateTime& vencimento)
{
    // Today at midnight, for the fields that hold a plain date. Dt_Lanc below keeps the time of
    // day as well.
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    VOContaAReceber conta;
    // Comes before the assignments, which would otherwise be exposed to being overwritten by the
    // defaults.
    conta.Default();
    conta.Cd_PessoaUsuaria = FaturamentoDosClientes::empresa;
    conta.Cd_ContaAReceber = codigo;
    conta.setCd_Pessoa(cliente);
    conta.Cd_CarCob = 1;
    conta.Dt_Emissao = hoje;
    conta.No_SituacaoPagamento = 1;
    conta.setCd_TipoContaAReceber(1);
    // A due date already past is moved to today: coupons due on the 10th and billed on the 15th
    // give a receivable due on the 15th. Both due dates take the same value.
    conta.Dt_Vencimento = conta.Dt_VencPro = std::max(vencimento, hoje);
    conta.Tx_Mora = e.Tx_Mora;
    conta.Cd_Origem = 10;
    conta.Vl_Debito = Currency::deDouble(total.paraDouble());
    conta.Dt_Lanc = Relogio::atual().agoraEmSegundos();
    conta.setCd_Funcionario(FaturamentoDosClientes::funcionario);
    conta.Ic_EFechamento = true;
    // Counted from the due date already moved forward, and never left before the moment of entry.
    // Due today with Qt_DiasConCobIns at 0, midnight is earlier than a Dt_Lanc of 14:30, so hoje
    // is taken; with 30 the date falls 30 days after the due date.
    const QDateTime insolvencia = conta.Dt_VencPro.addDays(e.Qt_DiasConCobIns);
    conta.Dt_IncInsoluvel = insolvencia < conta.Dt_Lanc ? hoje : insolvencia;
    return conta;
}

// Each customer's state and invoice remark, and the company's state (0 for
// none known).
struct Destinos {
    // Stays 0 when the company has no address that leads to a state, as the query turns a missing
    // state into 0.
    int32_t ufDaEmpresa = 0;
    std::map<int32_t, std::pair<int32_t, QString>> clientes;
};

// Reads the company and all its customers in one query, so that writing an invoice needs no
// further lookup of the person. The left joins keep people without an address or city, who would
// otherwise be missing from the map.
Destinos destinos(db::Connection& c)
{
    Destinos d;
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT P.Cd_Pessoa, COALESCE(D.Cd_UF, 0), K.Ds_ObservacaoNfFatura FROM Pessoa P"
                           " LEFT JOIN Logradouro L ON L.Cd_Logradouro = P.Cd_Logradouro"
                           " LEFT JOIN Cidade D ON D.Cd_Cidade = L.Cd_Cidade"
                           " LEFT JOIN Cliente K ON K.Cd_PessoaUsuaria = %1 AND K.Cd_Cliente = P.Cd_Pessoa"
                           " WHERE P.Cd_Pessoa = %1 OR K.Cd_Cliente IS NOT NULL")
                .arg(FaturamentoDosClientes::empresa),
            &c, db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t pessoa = rs.Fields(0).Value().paraLong();
        const int32_t uf = rs.Fields(1).Value().paraLong();
        // The company's row sets its state and still goes into the map below, where it may also
        // stand as a customer.
        if (pessoa == FaturamentoDosClientes::empresa)
            d.ufDaEmpresa = uf;
        const Variant observacao = rs.Fields(2).Value();
        d.clientes[pessoa] = {uf, observacao.ehNull() ? QString() : observacao.paraString()};
    }
    return d;
}

// The invoice of the receivable as the billing issues it for the bench's
// month: its coupons' goods one line per product and price (the month's
// items carry no tax data but their ICMS mark), each line the quantity its value buys at that
// price, the header's totals its lines'.
void escreverNota(db::Connection& c, const VOContaAReceber& conta, int32_t numero, const Destinos& d)
{
    // The goods are found through the receivable's number on the coupons, so the coupons must be
    // marked before this runs. Only products with No_Tipo 1 become invoice lines.
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT I.Cd_Produto, I.Vl_UnitVenda, I.Qt_Unidade, I.No_TribIcms FROM ItemCupomFiscal I"
                           " INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria"
                           " AND C.No_CupomFiscal = I.No_CupomFiscal AND C.No_Impressora = I.No_Impressora"
                           " AND C.Dt_Emissao = I.Dt_Emissao"
                           " INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_Produto"
                           " WHERE C.Cd_PessoaUsuaria = %1 AND C.Cd_ContaAReceber = %2 AND P.No_Tipo = 1")
                .arg(FaturamentoDosClientes::empresa)
                .arg(conta.Cd_ContaAReceber),
            &c, db::adOpenStatic, db::adLockReadOnly);
    // The price is keyed by its integer units, so equal prices meet exactly, without
    // floating-point comparison. The map's order, by product and then price, is also the order of
    // the invoice lines.
    std::map<std::pair<int32_t, int64_t>, Currency> vendidos;  // product and price: value
    std::map<std::pair<int32_t, int64_t>, QString> tributacoes;  // and the tax mark of its first coupon item
    for (; !rs.Eof(); rs.MoveNext()) {
        const Currency preco = rs.Fields(1).Value().paraCurrency();
        const std::pair<int32_t, int64_t> chave{rs.Fields(0).Value().paraLong(), preco.unidades()};
        // Each coupon item is rounded to cents before it is added: 10.123 units at 5.499 make
        // 55.666377, which goes in as 55.67.
        vendidos[chave] += Currency::deDouble(rs.Fields(2).Value().paraDouble() * preco.paraDouble(), 2);
        const Variant marca = rs.Fields(3).Value();
        // emplace does nothing when the key exists, so later items of the same product and price
        // leave the mark as it is.
        tributacoes.emplace(chave, marca.ehNull() ? QString() : marca.paraString());
    }
    // at() throws for a customer without an entry, so the map must cover everyone billed.
    const auto& [uf, observacao] = d.clientes.at(conta.Cd_Pessoa());
    // An unknown customer state counts as the company's own. With the company in state 3,
    // customers in 3 or 0 get 5929 and A, and one in 7 gets 6929 and B.
    const bool estadual = uf == d.ufDaEmpresa || uf == 0;
    const QString cfop = DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(estadual ? "5929" : "6929"));
    const QString complemento = DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(estadual ? "A" : "B"));
    QStringList itens;
    Currency total;
    for (const auto& [chave, valor] : vendidos) {
        const Currency preco = Currency::deUnidades(chave.second);
        // The quantity is worked back from the rounded value, not summed from the items: 55.67 at
        // 5.499 gives about 10.1237, not the 10.123 sold. Multiplying it back and rounding gives
        // 55.67 again for the total.
        const double quantidade = valor.paraDouble() / preco.paraDouble();
        total += Currency::deDouble(preco.paraDouble() * quantidade, 2);
        // Lines are numbered from 1. The text values go in together through one arg call, so a
        // percent sign followed by a digit inside one is not taken for a placeholder.
        itens << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, '', 0, 0, %10, 0, 0)")
                     .arg(FaturamentoDosClientes::empresa)
                     .arg(PostoDeBancada::tipoDeVenda)
                     .arg(numero)
                     .arg(itens.size() + 1)
                     .arg(chave.first)
                     .arg(DialetoSql::number(quantidade), DialetoSql::money(preco), cfop, complemento,
                          DialetoSql::de(teste::motorEmTeste()).text(tributacoes.at(chave)));
    }
    // The engine's literal for false, used for the flag columns; the numeric columns get a plain 0
    // in the statement.
    const QString zero = DialetoSql::boolean(false);
    // The same number serves as No_Nota and Cd_SequencialNota, and one total fills both the
    // products' and the net value. The customer's remark is substituted in the last arg call, so
    // nothing in its text can be replaced afterwards.
    c.Execute(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_SequencialNota, Cd_Pessoa,"
                             " Dt_Emissao, Dt_Vencimento, Hr_Emissao, Cd_ContaAReceber, Cd_Operacao, Cd_Cfop,"
                             " Nm_IdCliente, Nm_Observacao, Vl_TotProd, Vl_TotalLiquido, Fl_FatVariosCupons,"
                             " Fl_FatUnicoCupom, Fl_NfServicosDeCupom, Ic_Concluido, Ic_Cancelada, Vl_SubTrib,"
                             " Vl_Isentas, No_CupomFinal, Vl_IssRetido, Tx_Iss, Vl_Iss, Vl_BasCalIss, Vl_TotSer, Vl_Icms,"
                             " Vl_BasCalIcms, Vl_Total, No_Km, Vl_IPI, Vl_IcmsST, Vl_BasCalIcmsST, Vl_OutrasDespesas,"
                             " Vl_Frete, Vl_IcmsStAnterior, Vl_BaseCalculoIcmsStAnterior, Ic_DestacadoIcmsST)"
                             " VALUES (%1, %2, %3, %3, %4, %5, %6, %7, %8, %9, %10, 'TRIBUTADO PELOS CUPONS FISCAIS',"
                             " %11, %12, %12, %13, %14, %14, %14, %14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
                             " 0, 0, 0, 1)")
                  .arg(FaturamentoDosClientes::empresa)
                  .arg(PostoDeBancada::tipoDeVenda)
                  .arg(numero)
                  .arg(conta.Cd_Pessoa())
                  .arg(DialetoSql::date(conta.Dt_Emissao), DialetoSql::date(conta.Dt_Vencimento),
                       DialetoSql::de(teste::motorEmTeste()).text(Relogio::atual().agora().toString(QStringLiteral("HH:mm:ss"))))
                  .arg(conta.Cd_ContaAReceber)
                  .arg(OperacaoNotaCupom)
                  .arg(cfop, DialetoSql::de(teste::motorEmTeste()).text(observacao), DialetoSql::money(total), DialetoSql::boolean(true), zero));
    // A receivable without goods of type 1 keeps its header with a total of zero. The items'
    // INSERT must then be skipped, since VALUES with no rows is not valid SQL.
    if (!itens.isEmpty())
        c.Execute(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto,"
                                 " Qt_Unidade, Vl_UnitVenda, Cd_CfopItem, Cd_CompCFOP, No_SitTributaria, Tx_Icms,"
                                 " Tx_BaseCalculo, No_TribIcms, Vl_BaseCalculoIcmsStAnterior, Vl_IcmsStAnterior)"
                                 " VALUES ")
                  + itens.join(QStringLiteral(", ")));
}

}  // namespace

// The customers are listed only after the base has been built, because the query needs its
// database and connection.
FaturamentoDosClientes::FaturamentoDosClientes(int dias) : FaturamentoNaBancada(dias)
{
    listarClientes();
}

// The station's database is copied into this object's own, so the billing changes the copy and the
// station keeps its month for other uses.
FaturamentoDosClientes::FaturamentoDosClientes(const PostoDoMes& posto)
    : FaturamentoNaBancada([&](const teste::BancoDeTeste& banco) { teste::copiarBanco(posto.banco(), banco); })
{
    listarClientes();
}

// Some of the station's sales of these types carry no customer: nothing to bill.
void FaturamentoDosClientes::listarClientes()
{
    // DISTINCT gives each customer one turn however many coupons they have, and the ascending
    // order makes the receivables' numbers fall to the same customers in each way. Coupons already
    // billed are not filtered out, so the list does not depend on what is pending.
    naConexao([&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT DISTINCT Cd_Cliente FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1"
                               " AND Tp_Venda BETWEEN 10 AND 19 AND Cd_Cliente IS NOT NULL ORDER BY Cd_Cliente")
                    .arg(empresa),
                &conexao(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            m_clientes.push_back(rs.Fields(0).Value().paraLong());
    });
}

// Stops at the first customer the screen cannot bill; those before stay billed, so a false result
// leaves the month partly done.
bool FaturamentoDosClientes::pelaTela()
{
    for (const int32_t cliente : m_clientes) {
        reabrir();
        tela->controle<TextBox>("Cd_Pessoa")->setFocus();
        // The keys go to the widget that holds the focus after setFocus, which need not be the
        // TextBox itself.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(cliente));
        botao("cmdBuscarDadosPersistidos").click();
        escolherTodas();
        // Asked after the search and the choice of lines, and before the click, so a customer with
        // nothing to bill is reported by code.
        if (!prontaParaFaturar()) {
            std::printf("customer %d: nothing to bill on the screen\n", cliente);
            return false;
        }
        botao("cmdFaturar").click();
    }
    return true;
}

// Each customer's coupons are listed just before being billed, in a separate naConexao block that
// ends before the billing's begins.
void FaturamentoDosClientes::peloProcesso()
{
    for (const int32_t cliente : m_clientes) {
        const auto cupons = listados(*this, cliente);
        naConexao([&] { processo.FaturamentoSeletivo(cliente, cupons, funcionario); });
    }
}

// All customers go into one transaction. For each, the order is fixed: total the pending coupons,
// insert the receivable, mark the coupons, then write the invoice from the marked coupons.
void FaturamentoDosClientes::porInstrucoes()
{
    const VOEmpresaUsuaria& e = sistema.ObBOEmpresaUsuaria().ObVO();
    DALContaAReceber dal;
    dal.setObVOSistema(&sistema.ObVO());
    naConexao([&] {
        db::Connection& c = conexao();
        const QString hoje = DialetoSql::date(Data::semHora(Relogio::atual().agora()));
        // Numbers the receivable and its invoice alike, from 1. After 300 customers it is 300, and
        // the three counters are inserted with 301; they are new rows, so the month must start
        // without them.
        int32_t codigo = 0;
        c.BeginTrans();
        const Destinos d = destinos(c);
        for (const int32_t cliente : m_clientes) {
            // The same condition serves the SUM and the UPDATE, so exactly the coupons totalled
            // are the ones marked. The SUM has to come first, since the UPDATE makes them stop
            // matching.
            const QString pendentes = QStringLiteral(" WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2"
                                                     " AND FL_Fechada = 'N' AND Cd_ContaAReceber IS NULL")
                                          .arg(empresa)
                                          .arg(cliente);
            db::Recordset soma;
            soma.Open(QStringLiteral("SELECT SUM(Vl_TotalLiquido), MAX(Dt_Vencimento), MAX(Dt_Fechamento)"
                                     " FROM CupomFiscal")
                          + pendentes,
                      &c, db::adOpenStatic, db::adLockReadOnly);
            // The receivable stays in dal, from where the INSERT, the coupons' due date and the
            // invoice all take it.
            dal.ObVO() = contaDe(e, ++codigo, cliente, soma.Fields(0).Value(), soma.Fields(1).Value().paraData());
            c.Execute(dal.instrucaoInsert());
            // Every coupon of the customer gets the receivable's due date, possibly moved to
            // today, and the latest closing date among them: closings on the 5th and the 12th all
            // become the 12th.
            c.Execute(QStringLiteral("UPDATE CupomFiscal SET FL_Fechada = 'S', Cd_ContaAReceber = %1,"
                                     " Dt_EfeFechamento = %2, Cd_FuncionarioEfeFechamento = %3,"
                                     " Dt_Vencimento = %4, Dt_Fechamento = %5")
                          .arg(codigo)
                          .arg(hoje)
                          .arg(funcionario)
                          .arg(DialetoSql::date(dal.ObVO().Dt_Vencimento),
                               DialetoSql::date(soma.Fields(2).Value().paraData()))
                      + pendentes);
            escreverNota(c, dal.ObVO(), codigo, d);
        }
        // The counters hold the next numbers: one receivable and one
        // invoice a customer.
        for (const char* atributo : {"Cd_ContaAReceber", "No_Nota", "Cd_SequencialNota"})
            c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('%1', %2)")
                          .arg(QLatin1String(atributo))
                          .arg(codigo + 1));
        // The counters are committed together with the bills, so numbers and rows cannot part.
        c.CommitTrans();
    });
}

// deixado() is called before the connection block, which then fills the three other fields in
// turn.
FaturamentoDosClientes::Resultado FaturamentoDosClientes::resultado()
{
    Resultado r{deixado(), {}, {}, {}};
    naConexao([&] {
        r.contador = linhasDoBanco(conexao(), QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral"
                                                             " WHERE Nm_Atributo = 'Cd_ContaAReceber'"));
        r.notas = MesAFaturar::notas(conexao());
        r.divergencias = MesAFaturar::divergenciasDasNotas(conexao());
    });
    return r;
}

// The figures are printed whatever the outcome. Equal leftovers are not enough, as both sides must
// have none pending, and an empty counter fails so that two missing counters do not pass as equal.
bool FaturamentoDosClientes::concordam(const char* um, const Resultado& a, const char* outro, const Resultado& b)
{
    std::printf("%s / %s: coupons left pending %d / %d, counter %s / %s, invoices %s / %s\n", um, outro,
                a.deixado.pendentes, b.deixado.pendentes, qPrintable(a.contador), qPrintable(b.contador),
                qPrintable(a.notas.section(QLatin1Char('|'), 0, 0)), qPrintable(b.notas.section(QLatin1Char('|'), 0, 0)));
    return MesAFaturar::concordam(a.deixado.faturado, b.deixado.faturado) && MesAFaturar::concordam(a.notas, b.notas)
           && a.deixado.pendentes == 0 && b.deixado.pendentes == 0 && !a.contador.isEmpty()
           && a.contador == b.contador;
}

// The full count is printed but at most five of the differences, so a month that went wrong does
// not flood the output.
bool FaturamentoDosClientes::notasDosCupons(const char* caminho, const Resultado& r)
{
    std::printf("%s: invoices parting from their coupons: %d\n", caminho, static_cast<int>(r.divergencias.size()));
    for (const QString& linha : r.divergencias.mid(0, 5))
        std::printf("  %s\n", qPrintable(linha));
    return r.divergencias.isEmpty();
}
