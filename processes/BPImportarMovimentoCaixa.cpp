/*
 * Copies one cash shift from a point-of-sale terminal's own database into the station's, and
 * prepares that terminal's counters so its new codes cannot meet the station's. An import reads
 * all the shift's rows into record sets first, then checks their codes and references, and only
 * then writes, inside one transaction. The record sets are walked several times, so each check
 * must leave them at their first row for the next step. The checks, the writes and the preparation
 * of the terminal all rest on the same code range computed from the terminal's number.
 */
#include "BPImportarMovimentoCaixa.h"

#include "BOAbastecimento.h"
#include "BOCaixa.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOPessoa.h"
#include "BOProduto.h"
#include "BORecebimento.h"
#include "BORecebimentoCupom.h"
#include "BOSistema.h"
#include "BOVeiculo.h"
#include "CapturaErro.h"
#include "Connection.h"
#include "DALAbastecimento.h"
#include "DALCaixa.h"
#include "DALCupomFiscal.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErrosOlvesk.h"
#include "ModuloOlvesk.h"
#include "ParametrosConexao.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <QFileInfo>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QString classe = QStringLiteral("BPImportarMovimentoCaixa");
constexpr int32_t primeiroZAV = 1, ultimoZAV = 114;
// Each terminal owns ten million codes, counted up from one thousand million: terminal 1 has
// 1000000000 to 1009999999, terminal 2 has 1010000000 to 1019999999. Changing either number moves
// the ranges of terminals already prepared.
constexpr int32_t baseDasFaixas = 1000000000, tamanhoDaFaixa = 10000000;

// The same text names the connection bracket and the step in the error trail, so opening and
// closing must build it from the same member name.
QString rotuloDe(const char* membro)
{
    return classe + QLatin1Char('.') + QLatin1String(membro);
}

// A column the record cannot take (no such property, none writable, a value
// of another type) leaves the property as it was.
bool colunaIgnorada(int32_t numero)
{
    return numero == ErroNumero::TipoIncompativel || numero == ErroNumero::PropriedadeInexistente
        || numero == ErroNumero::ErroDeAutomacao || numero == ErroNumero::PropriedadeSemLet;
}

// The row's position among the terminal's rows of its table, for the log.
struct Origem {
    const char* tabela;
    long linha;
};

// A value of another type than its property's is left out of the row, which
// still comes; the error log tells the technician which value stayed behind.
void anotarColunaDeixada(const Origem& origem, const QString& coluna, const Erro& e)
{
    ModuloOlvesk::GravaLogEMostraErro(
        e.numero(),
        QStringLiteral("%1: a coluna %2 da tabela %3 na linha %4 do ZAV não foi copiada.")
            .arg(e.descricao(), coluna, QLatin1String(origem.tabela), QString::number(origem.linha)),
        rotuloDe("Importar"), QStringLiteral("Importar"), false, ModuloOlvesk::NomeBiblioteca + QStringLiteral(".log"),
        false);
}

// Copies columns to the properties of the same name. A null column is skipped, so the property
// keeps the value the record already had; callers therefore pass a fresh record or one holding
// just its key.
void preencher(ObjetoValor& vo, db::Recordset& rs, const std::optional<Origem>& origem = std::nullopt)
{
    for (int i = 0; i < rs.FieldCount(); ++i) {
        db::Field campo = rs.Fields(i);
        // The try sits inside the loop so that one refused column costs only itself and the
        // remaining columns are still copied.
        try {
            const Variant valor = campo.Value();
            if (!valor.ehNull())
                vo.definir(campo.Name(), valor);
        } catch (const Erro& e) {
            if (!colunaIgnorada(e.numero()))
                throw;
            // Only a type mismatch is logged, and only when the caller gave an origin. A column
            // without a matching property is skipped silently, which lets a row fill a record of
            // another entity.
            if (origem && e.numero() == ErroNumero::TipoIncompativel)
                anotarColunaDeixada(*origem, campo.Name(), e);
        }
    }
}

// One routine per entity: a fresh record per row, filled from the row's
// columns, handed to `gravar` in the routine's bracket.
template <class B, class Gravar>
void copiar(BOSistema& sistema, db::Recordset& rs, const char* rotina, const char* tabela, Gravar&& gravar)
{
    using VO = std::remove_reference_t<decltype(std::declval<B&>().ObVO())>;
    const QString rotulo = rotuloDe(rotina);
    try {
        B bo;
        bo.setObBOSistema(&sistema);
        for (long linha = 1; !rs.Eof(); rs.MoveNext(), ++linha) {
            // The business object is reused but its record is not: since nulls are skipped, a
            // value from the previous row would otherwise stay in a column that is null in this
            // one.
            bo.setObVO(std::make_shared<VO>());
            preencher(bo.ObVO(), rs, Origem{tabela, linha});
            sistema.AbrirConexao(rotulo);
            gravar(bo);
            sistema.FecharConexao(rotulo);
        }
        sistema.FecharConexao(rotulo);
    } catch (...) {
        // The error is captured before the connection is released, then raised again with this
        // routine's name added to its trail.
        errosOlvesk().CapturaErro(QString());
        sistema.FecharConexao(rotulo);
        errosOlvesk().LancaErro(QStringLiteral(" -> ") + rotulo);
    }
}

// The data access of the business object's record, on the station.
template <class D> std::unique_ptr<D> dalDoRegistro(BOSistema& sistema, const auto& bo)
{
    // The data access object gets the business object's own record, so changes made to that record
    // beforehand are what it tests or writes.
    auto dal = std::make_unique<D>();
    dal->setObVOSistema(&sistema.ObVO());
    dal->setObVO(bo.ObVOCompartilhado());
    return dal;
}

// Writes a row the station lacks under the terminal's own key, as copied.
template <class D> void incluirComoVeio(BOSistema& sistema, const auto& bo)
{
    // Goes straight to the data access insert instead of the business object's Salvar, so whatever
    // Salvar would do beyond the insert does not run here.
    dalDoRegistro<D>(sistema, bo)->Incluir();
}

// A row the station already holds wins: it is left untouched, even when the terminal's copy
// differs.
template <class B> void salvarSeFaltar(B& bo)
{
    if (!bo.Existe())
        bo.Salvar();
}

// The shift's rows as the terminal holds them, read before anything is saved.
struct Turno {
    db::Recordset caixa, abastecimentos, pessoas, clientes, veiculos, cupons, itens, recebimentos, vinculos;
};

// The caller must have set the company and shift codes in the record, because the shift's query is
// built from them. Without comOCaixa the caixa set stays unopened, so later steps must test the
// same flag before touching it.
Turno lerTurno(BOCaixa& caixa, const QString& conexao, bool comOCaixa)
{
    Turno t;
    if (comOCaixa)
        t.caixa = caixa.ObBOSistema()->ObVO().CarregarRs(
            conexao, QStringLiteral("SELECT * FROM Caixa WHERE Cd_PessoaUsuaria = %1 AND Cd_Caixa = %2")
                         .arg(caixa.ObVO().Cd_PessoaUsuaria)
                         .arg(caixa.ObVO().Cd_Caixa));
    t.abastecimentos = caixa.rsAbastecimento(conexao);
    t.pessoas = caixa.rsPessoa(conexao);
    t.clientes = caixa.rsCliente(conexao);
    t.veiculos = caixa.rsVeiculo(conexao);
    t.cupons = caixa.rsCupomFiscal(conexao);
    t.itens = caixa.rsItemCupomFiscal(conexao);
    t.recebimentos = caixa.rsRecebimento(conexao);
    t.vinculos = caixa.rsRecebimentoCupom(conexao);
    return t;
}

[[noreturn]] void recusar(const QString& motivo)
{
    throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Importação não permitida: ") + motivo);
}

// Each row of the record set in turn, which is left at its first row again.
template <class F> void paraCadaLinha(db::Recordset& rs, F&& linha)
{
    // The walk starts at the current row, not the first, so it relies on the set arriving unread.
    // Without the return to the first row, the next check or the copy would find the set at its
    // end and silently do nothing.
    for (; !rs.Eof(); rs.MoveNext()) linha();
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
}

// Whether the station holds the row of B's key that the current row names.
template <class B> bool existeNaEstacao(BOSistema& sistema, db::Recordset& rs)
{
    using VO = std::remove_reference_t<decltype(std::declval<B&>().ObVO())>;
    // Fills a B from whichever of the row's columns it has, so an item's row can be asked about
    // its product. No origin is passed, so a mismatched value is not logged here.
    B bo;
    bo.setObBOSistema(&sistema);
    bo.setObVO(std::make_shared<VO>());
    preencher(bo.ObVO(), rs);
    return bo.Existe();
}

// A null code reads as 0, which the reference check takes as naming nothing.
int32_t codigo(db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0 : v.paraLong();
}

QString cupomDaLinha(db::Recordset& rs)
{
    return QString::number(codigo(rs, "No_CupomFiscal"));
}

// Codes the station lacks must come from the terminal's range, or they
// would land on the office's own rows.
template <class B>
void conferirFaixa(BOSistema& sistema, db::Recordset& rs, const char* campo, const char* tabela, int32_t Cd_ZAV)
{
    paraCadaLinha(rs, [&] {
        const int32_t c = codigo(rs, campo);
        const bool naFaixa =
            c >= BPImportarMovimentoCaixa::inicioDaFaixa(Cd_ZAV) && c <= BPImportarMovimentoCaixa::fimDaFaixa(Cd_ZAV);
        // A code in the range passes without a station lookup. Outside it, the row must already
        // exist there: for terminal 2, code 57 passes if the station holds that row and is refused
        // if it does not.
        if (!naFaixa && !existeNaEstacao<B>(sistema, rs))
            recusar(QStringLiteral("o código %1 de %2 está fora da faixa do ZAV %3; o banco de dados do ZAV deve ser "
                                   "preparado antes da primeira venda.")
                        .arg(c)
                        .arg(QLatin1String(tabela))
                        .arg(Cd_ZAV));
    });
}

// Null codes enter the set as 0, which does no harm because conferirReferencia skips 0 before
// looking.
QSet<int32_t> codigosDe(db::Recordset& rs, const char* campo)
{
    QSet<int32_t> codigos;
    paraCadaLinha(rs, [&] { codigos.insert(codigo(rs, campo)); });
    return codigos;
}

// A code that a row names (none when 0) must be one of the shift's own rows
// of its table: the terminal lacking that row, the station would tie the
// row to whatever row of its own has or later takes the code.
void conferirReferencia(db::Recordset& rs, const char* campo, const QSet<int32_t>& doTurno,
                        const std::function<QString(int32_t)>& motivo)
{
    // The reason is built while the set still stands on the offending row, so the callers' lambdas
    // can read the coupon and item numbers from that same set.
    paraCadaLinha(rs, [&] {
        const int32_t c = codigo(rs, campo);
        if (c != 0 && !doTurno.contains(c))
            recusar(motivo(c));
    });
}

// The links are checked by their receipt's code, though their existence is tested with the link's
// own record. Vehicles, coupons and items get no range check here.
void conferirFaixas(BOSistema& sistema, Turno& t, int32_t Cd_ZAV, bool comOCaixa)
{
    if (comOCaixa)
        conferirFaixa<BOCaixa>(sistema, t.caixa, "Cd_Caixa", "Caixa", Cd_ZAV);
    conferirFaixa<BOAbastecimento>(sistema, t.abastecimentos, "Cd_Abastecimento", "Abastecimento", Cd_ZAV);
    conferirFaixa<BOPessoa>(sistema, t.pessoas, "Cd_Pessoa", "Pessoa", Cd_ZAV);
    conferirFaixa<BOCliente>(sistema, t.clientes, "Cd_Cliente", "Cliente", Cd_ZAV);
    conferirFaixa<BORecebimento>(sistema, t.recebimentos, "No_Recebimento", "Recebimento", Cd_ZAV);
    conferirFaixa<BORecebimentoCupom>(sistema, t.vinculos, "No_Recebimento", "RecebimentoCupom", Cd_ZAV);
}

// What the shift's rows name besides their own keys: the links' receipts,
// the items' dispensings and products, the coupons' customers.
void conferirReferencias(BOSistema& sistema, Turno& t)
{
    const QSet<int32_t> recebimentos = codigosDe(t.recebimentos, "No_Recebimento");
    conferirReferencia(t.vinculos, "No_Recebimento", recebimentos, [&](int32_t c) {
        return QStringLiteral("o cupom %1 está ligado ao recebimento %2, que não está no movimento do ZAV.")
            .arg(cupomDaLinha(t.vinculos))
            .arg(c);
    });
    // An item with no dispensing, null or 0, passes; one that names a dispensing needs it among
    // the shift's own rows, even if the station has a row with that code.
    const QSet<int32_t> abastecimentos = codigosDe(t.abastecimentos, "Cd_Abastecimento");
    conferirReferencia(t.itens, "Cd_Abastecimento", abastecimentos, [&](int32_t c) {
        return QStringLiteral("o item %1 do cupom %2 é do abastecimento %3, que não está no movimento do ZAV.")
            .arg(codigo(t.itens, "No_Item"))
            .arg(cupomDaLinha(t.itens))
            .arg(c);
    });
    const QSet<int32_t> clientes = codigosDe(t.clientes, "Cd_Cliente");
    conferirReferencia(t.cupons, "Cd_Cliente", clientes, [&](int32_t c) {
        return QStringLiteral("o cupom %1 é do cliente %2, que não está no movimento do ZAV.")
            .arg(cupomDaLinha(t.cupons))
            .arg(c);
    });
    // Products are looked up in the station and not in the shift, because the import brings no
    // product rows.
    paraCadaLinha(t.itens, [&] {
        if (!existeNaEstacao<BOProduto>(sistema, t.itens))
            recusar(QStringLiteral("o produto %1 do item %2 do cupom %3 não está cadastrado no posto.")
                        .arg(codigo(t.itens, "Cd_Produto"))
                        .arg(codigo(t.itens, "No_Item"))
                        .arg(cupomDaLinha(t.itens)));
    });
}

// Completes the copied coupon before it is saved: a movement date still at the zero date takes the
// issue date.
void ajustarCupom(VOCupomFiscal& cupom)
{
    const QString movimento = QStringLiteral("Dt_Movimento");
    if (cupom.obter(movimento).template para<QDateTime>() == Data::zero())
        cupom.definir(movimento, cupom.obter(QStringLiteral("Dt_Emissao")));
    // One zero total is enough to mark the coupon as not concluded, whatever the terminal stored:
    // a total of 50 with a net total of 0 becomes false, while 50 and 45 keep the copied flag.
    if (cupom.Vl_TotalLiquido == Currency() || cupom.Vl_Total == Currency())
        cupom.Ic_CupomConcluido = false;
}

// Runs inside the caller's transaction and lets errors travel up to it. Rows that others name are
// written first: dispensings before the items that settle them, people and customers before
// coupons, receipts before their links.
void gravarTurno(BOSistema& sistema, BOCaixa& caixa, Turno& t, bool comOCaixa)
{
    if (comOCaixa)
        incluirComoVeio<DALCaixa>(sistema, caixa);
    copiar<BOAbastecimento>(sistema, t.abastecimentos, "ImportarAbastecimento", "Abastecimento", [&](BOAbastecimento& bo) {
        // Leaving here for a dispensing already stored also keeps its settled flag; clearing it
        // would reopen one whose item is skipped below as existing.
        if (bo.Existe())
            return;
        // The item's insert settles it, as a sale at the station does.
        bo.ObVO().Ic_Baixado = false;
        incluirComoVeio<DALAbastecimento>(sistema, bo);
    });
    copiar<BOPessoa>(sistema, t.pessoas, "ImportarPessoa", "Pessoa", salvarSeFaltar<BOPessoa>);
    copiar<BOCliente>(sistema, t.clientes, "ImportarCliente", "Cliente", salvarSeFaltar<BOCliente>);
    copiar<BOVeiculo>(sistema, t.veiculos, "ImportarVeiculo", "Veiculo", salvarSeFaltar<BOVeiculo>);
    copiar<BOCupomFiscal>(sistema, t.cupons, "ImportarCupomFiscal", "CupomFiscal", [&](BOCupomFiscal& bo) {
        ajustarCupom(bo.ObVO());
        // This has to be asked before the first Salvar, after which the coupon would be found in
        // either case. A coupon the station already had is saved once, a new one twice.
        const bool novo = !dalDoRegistro<DALCupomFiscal>(sistema, bo)->Existe();
        bo.Salvar(false, true);
        // A coupon's insert leaves its movement date out; its update writes it.
        if (novo)
            bo.Salvar(false, true);
    });
    copiar<BOItemCupomFiscal>(sistema, t.itens, "ImportarItemCupomFiscal", "ItemCupomFiscal", [](BOItemCupomFiscal& bo) {
        // An item already stored is not saved again, so importing the shift a second time does not
        // settle its dispensing twice.
        if (!bo.Existe())
            bo.Salvar(Tp_VendaAcertadaSemEmissaoNF, true);
    });
    PontoDeParada::aqui(BPImportarMovimentoCaixa::pontoDosCuponsGravados);
    copiar<BORecebimento>(sistema, t.recebimentos, "ImportarRecebimento", "Recebimento", [](BORecebimento& bo) { bo.Salvar(true); });
    copiar<BORecebimentoCupom>(sistema, t.vinculos, "ImportarRecebimentoCupom", "RecebimentoCupom",
                               [](BORecebimentoCupom& bo) { bo.Salvar(); });
}

}  // namespace

int32_t BPImportarMovimentoCaixa::inicioDaFaixa(int32_t Cd_ZAV)
{
    // The upper limit keeps the codes within 32 bits: terminal 114 ends at 2139999999, while 115
    // would end at 2149999999, beyond the largest int32_t, 2147483647.
    if (Cd_ZAV < primeiroZAV || Cd_ZAV > ultimoZAV)
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O ZAV %1 não tem faixa de códigos disponível.").arg(Cd_ZAV));
    return baseDasFaixas + (Cd_ZAV - 1) * tamanhoDaFaixa;
}

// One less than the next terminal's first code, so neighbouring ranges never share a code. A
// number outside the limits raises the same error as inicioDaFaixa.
int32_t BPImportarMovimentoCaixa::fimDaFaixa(int32_t Cd_ZAV)
{
    return inicioDaFaixa(Cd_ZAV) + (tamanhoDaFaixa - 1);
}

QString BPImportarMovimentoCaixa::conexaoDoTerminal(const QString& Ds_InstanciaBancoDeDados,
                                                    const QString& Nm_BancoDeDados) const
{
    const auto citar = &db::ParametrosConexao::citar;
    // The instance text decides the engine: the path of an existing file means SQLite, and the
    // database name is then unused. Anything else, including a path to a file that is not there,
    // is taken as a PostgreSQL server, reached with the station's own user and password.
    if (QFileInfo(Ds_InstanciaBancoDeDados).isFile())
        return QStringLiteral("Provider=SQLite;Data Source=") + citar(Ds_InstanciaBancoDeDados) + QLatin1Char(';');
    const VOSistema& vo = m_sistema->ObVO();
    return QStringLiteral("Provider=PostgreSQL;Data Source=") + citar(Ds_InstanciaBancoDeDados)
         + QStringLiteral(";Initial Catalog=") + citar(Nm_BancoDeDados) + QStringLiteral(";User ID=")
         + citar(vo.Nm_UsuarioBD) + QStringLiteral(";Password=") + citar(vo.Ds_SenhaDB) + QLatin1Char(';');
}

int32_t BPImportarMovimentoCaixa::Importar(const QString& Ds_InstanciaBancoDeDados, const QString& Nm_BancoDeDados,
                                           int32_t Cd_Caixa, int32_t Cd_ZAV)
{
    const QString rotulo = rotuloDe("Importar");
    // Tells the handler whether the bracket was taken, so that a failure before or during
    // AbrirConexao does not release a connection this call never got.
    bool aberta = false;
    try {
        // Called only for its error: a terminal number without a range is refused before any
        // database is reached.
        inicioDaFaixa(Cd_ZAV);
        const QString conexao = conexaoDoTerminal(Ds_InstanciaBancoDeDados, Nm_BancoDeDados);
        BOCaixa caixa;
        caixa.setObBOSistema(m_sistema);
        m_sistema->AbrirConexao(rotulo);
        aberta = true;
        caixa.ObVO().Cd_PessoaUsuaria = m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        caixa.ObVO().Cd_Caixa = Cd_Caixa;
        // Decided once and passed on: a shift the station already has is neither read, checked nor
        // inserted, but its remaining rows are still imported.
        const bool comOCaixa = !caixa.Existe();
        Turno turno = lerTurno(caixa, conexao, comOCaixa);
        if (comOCaixa) {
            if (turno.caixa.Eof())
                caixa.Consultar();  // raises the missing shift's error
            preencher(caixa.ObVO(), turno.caixa);
        }
        // Both checks come before the transaction, so a refusal has nothing to undo.
        conferirFaixas(*m_sistema, turno, Cd_ZAV, comOCaixa);
        conferirReferencias(*m_sistema, turno);
        // A shift without coupons brings nothing, not even its own row.
        if (!turno.cupons.Eof()) {
            // If a write throws, this object is destroyed while the stack unwinds, before the
            // handler below releases the connection; gravar is reached only after all rows are
            // written.
            TransacaoAberta transacao(m_sistema->ObVO(), rotulo);
            gravarTurno(*m_sistema, caixa, turno, comOCaixa);
            transacao.gravar();
        }
        m_sistema->FecharConexao(rotulo);
        return 0;
    } catch (...) {
        errosOlvesk().CapturaErro(QString());
        if (aberta)
            m_sistema->FecharConexao(rotulo);
        errosOlvesk().LancaErro(QStringLiteral(" -> ") + rotulo + QStringLiteral(", "));
    }
}

// The terminal is read through its own connection text, with no bracket on the station's
// connection. The inner join leaves out a shift whose employee has no person row there.
BPImportarMovimentoCaixa::Turnos BPImportarMovimentoCaixa::CaixasDoTerminal(const QString& Ds_InstanciaBancoDeDados,
                                                                            const QString& Nm_BancoDeDados,
                                                                            const QDateTime& Dt_Abertura) const
{
    try {
        db::Recordset rs = m_sistema->ObVO().CarregarRs(
            conexaoDoTerminal(Ds_InstanciaBancoDeDados, Nm_BancoDeDados),
            QStringLiteral("SELECT Caixa.Cd_Caixa, Pessoa.Nm_Pessoa, Caixa.No_Sequencial FROM Caixa INNER JOIN Pessoa "
                           "ON Pessoa.Cd_Pessoa = Caixa.Cd_Funcionario WHERE Caixa.Cd_PessoaUsuaria = %1 AND "
                           "Caixa.Dt_Abertura = %2 ORDER BY Pessoa.Nm_Pessoa, Caixa.No_Sequencial")
                .arg(m_sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria())
                .arg(DialetoSql::date(Dt_Abertura)));
        Turnos turnos;
        // Each entry pairs the shift's code with its label: employee ANA with sequence 3 shows as
        // ANA-SEQ:3, which tells apart several shifts of one employee on the same day.
        for (; !rs.Eof(); rs.MoveNext())
            turnos.emplace_back(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(),
                                rs.valor(QStringLiteral("Nm_Pessoa")).paraString() + QStringLiteral("-SEQ:")
                                    + QString::number(rs.valor(QStringLiteral("No_Sequencial")).paraLong()));
        return turnos;
    } catch (...) {
        errosOlvesk().CapturaErro(QString());
        errosOlvesk().LancaErro(QStringLiteral(" -> ") + rotuloDe("CaixasDoTerminal"));
    }
}

void BPImportarMovimentoCaixa::PrepararBancoDoTerminal(const QString& Ds_InstanciaBancoDeDados,
                                                       const QString& Nm_BancoDeDados, int32_t Cd_ZAV)
{
    try {
        // Computed before the terminal is opened, so a number without a range changes nothing
        // there.
        const QString inicio = QString::number(inicioDaFaixa(Cd_ZAV));
        db::Connection terminal;
        terminal.setConnectionString(conexaoDoTerminal(Ds_InstanciaBancoDeDados, Nm_BancoDeDados));
        terminal.Open();
        // The new counters and the raised ones are stored together, so the terminal is not left
        // with only part of them prepared.
        terminal.BeginTrans();
        // A missing counter is created at the range's first code; an existing one is left for the
        // update below, so a repeated preparation adds no second row.
        for (const char* atributo : {"Cd_Caixa", "Cd_Pessoa", "Cd_Abastecimento", "Cd_LancamentoCardex", "No_Recebimento"})
            terminal.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) SELECT '%1', %2 "
                                            "WHERE NOT EXISTS (SELECT 1 FROM SequenciadorGeral WHERE Nm_Atributo = '%1')")
                                 .arg(QLatin1String(atributo), inicio));
        // Applies to the whole table, not just the five names above. For terminal 1 a counter at
        // 57 becomes 1000000000, while one at 1000000250 stays, so codes already used in the range
        // are not handed out again.
        terminal.Execute(
            QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = %1 WHERE No_Sequencial < %1").arg(inicio));
        terminal.CommitTrans();
        terminal.Close();
    } catch (...) {
        errosOlvesk().CapturaErro(QString());
        errosOlvesk().LancaErro(QStringLiteral(" -> ") + rotuloDe("PrepararBancoDoTerminal"));
    }
}
