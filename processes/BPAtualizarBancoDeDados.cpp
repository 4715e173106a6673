/*
 * Raises a database from its stored version number to the program's Revisao, one number at a time.
 * The driver checks the login's access, reads Parametro into a detached recordset and loops; each
 * turn locks and reads the number again, runs the step listed for it, if there is one, and writes
 * the next number, all in one transaction. That recordset is shared by the methods, and its latest
 * reading decides whether the loop goes on. The turn that reaches Revisao also mends the keys
 * before its commit, and missing indexes are created after the loop, outside those transactions.
 */
#include "BPAtualizarBancoDeDados.h"

#include "AcertoDasChaves.h"
#include "AcessoAEstacao.h"
#include "AlteradorDeEsquema.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Erros.h"
#include "ErrosOlvesk.h"
#include "EsquemaNoBanco.h"
#include "ModuloOlvesk.h"
#include "PontoDeParada.h"
#include "ProtegerMembro.h"
#include "QuadroDoPasso.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// One label serves the connection brackets, the transaction and the age exemption of the whole
// upgrade. The methods below open and close under it on each other's behalf, so changing it in one
// place alone would break the pairing.
const QString Rotulo = QStringLiteral("BPAtualizarBancoDeDados.Atualizar");
// The closing carriage return counts as white space in SQL and keeps the lock clause that
// lerVersao appends from running into the table's name.
const QString ConsultaVersao = QStringLiteral("SELECT *\rFROM   Parametro\r");
// Seconds put in place of a connection timeout that reads 0.
constexpr int TempoPadrao = 15;
// Ten minutes, for steps that rebuild or index large tables.
constexpr int TempoDeUmaVersao = 600;

void definirTempos(db::Connection& conexao, int segundos)
{
    conexao.setConnectionTimeout(segundos);
    conexao.setCommandTimeout(segundos);
}

// The boxes the driver itself shows around a few steps, inside the running
// transaction; an empty text is no box.
struct CaixaDoPasso {
    // The number stored before the step runs, not the one it leads to: it is compared with the
    // version despachar receives.
    int32_t versao;
    QString antes;
    QString depois;
    // Default title and icon, so that an entry giving only the version and the two texts is
    // complete.
    QString titulo = QStringLiteral("Atualização do banco de dados");
    IconeMsgBox icone = vbInformation;
};

// The version's text brings its own leading blank: " versão 272" fits before the comma, and an
// empty text leaves no stray space there.
QString avisoDeInicio(const QString& versao)
{
    return QStringLiteral("Será iniciado atualização da estrutura do banco de dados%1, esse processo poderá demorar "
                          "alguns minutos")
        .arg(versao);
}

// Takes the key and the number shown apart: the box keyed 271 announces version 272, the one the
// step produces.
CaixaDoPasso caixaNumerada(int32_t versao, int32_t mostrada)
{
    const QString numero = QStringLiteral(" versão %1").arg(mostrada);
    return {versao, avisoDeInicio(numero),
            QStringLiteral("Atualização da estrutura do banco de dados%1 realizada com sucesso!").arg(numero)};
}

// Two after boxes repeat the warning's words without its opening ones.
CaixaDoPasso caixaRepetida(int32_t versao)
{
    // Here the number shown is the key itself: the box for 307 says 307.
    const QString numero = QStringLiteral(" versão %1").arg(versao);
    return {versao, avisoDeInicio(numero),
            QStringLiteral("Atualização da estrutura do banco de dados%1, esse processo poderá demorar alguns minutos")
                .arg(numero)};
}

const QList<CaixaDoPasso>& caixasDosPassos()
{
    // Built at the first call and kept until the program ends, which is what lets caixaDe hand out
    // pointers into it.
    static const QList<CaixaDoPasso> caixas = {
        {244, avisoDeInicio({}), QStringLiteral("Atualização da estrutura do banco de dados realizada com sucesso!")},
        caixaNumerada(271, 272),
        caixaNumerada(274, 275),
        caixaNumerada(276, 277),
        caixaNumerada(277, 278),
        caixaNumerada(285, 286),
        caixaNumerada(294, 295),
        caixaRepetida(307),
        caixaRepetida(323),
        {452, QStringLiteral("Serão criados novos indices no banco de dados, esse processo pode demorar alguns minutos"),
         {}, QStringLiteral("Versão 2.1.453"), vbExclamation},
    };
    return caixas;
}

const CaixaDoPasso* caixaDe(int32_t versao)
{
    const auto& caixas = caixasDosPassos();
    const auto achada = std::find_if(caixas.begin(), caixas.end(), [&](const auto& c) { return c.versao == versao; });
    // Null is the usual answer, since few versions have a box.
    return achada == caixas.end() ? nullptr : &*achada;
}

void mostrar(const CaixaDoPasso& caixa, const QString& texto)
{
    // The entry for 452 has an empty second text, so it warns before the step and shows nothing
    // after it.
    if (!texto.isEmpty())
        CaixaMensagem::atual().mostrar(texto, caixa.titulo, vbOKOnly, caixa.icone);
}

// While the driver's label holds the connection and the iteration's
// transaction, a long step or an open box does not age the connection out.
class IsencaoDaIdade {
public:
    // The vo is kept by reference and must outlive this object.
    explicit IsencaoDaIdade(VOSistema& vo) : m_vo(vo) { m_vo.setIsentoDaIdade(Rotulo); }
    // Runs on a normal exit and on an exception alike, so a failed step can't leave the connection
    // exempt. It clears the label and does not bring back an earlier one.
    ~IsencaoDaIdade() { m_vo.setIsentoDaIdade({}); }
    // A copy's destructor would lift the exemption while the first object still counts on it.
    IsencaoDaIdade(const IsencaoDaIdade&) = delete;
    IsencaoDaIdade& operator=(const IsencaoDaIdade&) = delete;

private:
    // Borrowed, not owned.
    VOSistema& m_vo;
};

// A login that does not reach the station as its programs name it (its
// path leading first to the session's temporary schema, where each table
// a step creates would vanish with the session) upgrades none of it.
void recusarSemAcesso(db::Connection& conexao, const QString& usuario)
{
    // An empty falta means the login reaches the station, and the upgrade goes on. Otherwise the
    // error carries what is lacking and the commands that grant it, joined by "; " into one line
    // the administrator can use.
    const AcessoAEstacao acesso = AcessoAEstacao::ler(conexao);
    if (acesso.falta().isEmpty())
        return;
    // All four texts go in with a single arg call, which replaces them in one pass: a percent sign
    // and digit inside a user's name is left alone.
    throw Erro(ErroNumero::RegraDeNegocio,
               QStringLiteral("A estrutura do banco de dados não foi atualizada: o banco tem a estação %1, mas o usuário "
                              "%2 %3; o administrador do servidor resolve com: %4")
                   .arg(acesso.onde(), usuario, acesso.falta(), acesso.comandos().join(QLatin1String("; "))),
               QStringLiteral(" -> BPAtualizarBancoDeDados.Atualizar, "));
}

}  // namespace

// The ordinary entry: the target is the program's own revision, so this run also mends keys and
// creates missing indexes when it gets there.
void BPAtualizarBancoDeDados::Atualizar(bool Ic_AvisarSeExistirNovaVersao)
{
    atualizar(Ic_AvisarSeExistirNovaVersao, Revisao);
}

// Stops at the given number without warning of a newer database. A target below Revisao skips the
// index creation, and one above it is cut to Revisao by the loop.
void BPAtualizarBancoDeDados::atualizarAte(int32_t versao)
{
    atualizar(false, versao);
}

QString BPAtualizarBancoDeDados::rotuloDoPasso(const char* passo)
{
    return QStringLiteral("BPAtualizarBancoDeDados.") + QLatin1String(passo);
}

void BPAtualizarBancoDeDados::atualizar(bool avisar, int32_t alvo)
{
    // Declared outside both functions below, because the failure handler needs to know whether a
    // transaction was open when the body threw.
    bool emTransacao = false;
    protegerMembro(
        errosOlvesk(), "BPAtualizarBancoDeDados", "Atualizar",
        [&] {
            VOSistema& vo = m_sistema->ObVO();
            db::Connection& conexao = vo.ConnectionDb();
            db::Recordset versao;
            QuadroDoPasso::novaAtualizacao(*m_sistema);
            m_sistema->AbrirConexao(Rotulo);
            // Comes before the first read of Parametro, so a login without access is told so in
            // these words and not by a failing query.
            recusarSemAcesso(conexao, vo.Nm_UsuarioBD);
            lerVersao(versao);
            // Without a row there is no version to start from, and guessing one could run steps on
            // a database that already has them.
            if (versao.BOF() && versao.Eof())
                throw Erro(ErroNumero::RegraDeNegocio,
                           Erros::RetornaDescricaoErro(ErroNumero::RegraDeNegocio)
                               + QStringLiteral("Não existe registro de controle de versão na tabela de Parametro, "
                                                "solicite intervenção técnica."),
                           QStringLiteral(" -> BPAtualizarBancoDeDados.Atualizar, "));
            versao.MoveFirst();
            // The rows outlive this closing because lerVersao detached the recordset from the
            // connection.
            m_sistema->FecharConexao(Rotulo);
            // Computed again at each call, since the loop refreshes the recordset and another
            // program may have carried the database past Revisao meanwhile. A missing number
            // counts as not newer.
            const auto maisNova = [&] {
                const std::optional<int32_t> v = versaoGravada(versao);
                return v && Revisao < *v;
            };
            // Asked to warn, the run ends here. Without the warning it continues, but a number
            // above Revisao keeps both the loop and the index creation from doing anything.
            if (maisNova() && avisar) {
                CaixaMensagem::atual().mostrar(
                    QStringLiteral("Existe uma nova versão do Vexo disponível, a utilização dessa versão poderá "
                                   "provocar erros imprevisíveis, solicite atualização o mais breve possível."),
                    QStringLiteral("Atualizar versão"), vbOKOnly, vbExclamation);
                m_sistema->FecharConexao(Rotulo);
                return;
            }
            // The value put back on both timeouts after each version.
            const int salvo = conexao.ConnectionTimeout() == 0 ? TempoPadrao : conexao.ConnectionTimeout();
            // A local on purpose: it covers the loop and the index creation, and ends when the
            // body is left by return or by exception.
            const IsencaoDaIdade isencao(vo);
            const std::optional<int32_t> inicial = versaoGravada(versao);
            // The check is for a run that starts inside the range of catalogue adjustments. A step
            // is keyed by the number before it, hence the "- 1": were the first adjustment 500 and
            // the last 510, stored numbers 499 to 509 would be checked, 498 and 510 not. A target
            // below the last adjustment lowers the upper end.
            if (inicial && *inicial < std::min(alvo, UltimoAjusteAoCatalogo) && *inicial >= PrimeiroAjusteAoCatalogo - 1)
                conferirObjetosDoAdministrador();
            // With 18 stored and a target of 20, the turn for 18 runs its step and stores 19, the
            // turn for 19 has no step and only stores 20, and the loop ends. A Null number ends it
            // as well.
            for (std::optional<int32_t> v = versaoGravada(versao); v && *v < std::min(alvo, Revisao);
                 v = versaoGravada(versao)) {
                // Raised for each turn and lowered after it, so only the version's own work gets
                // the long limit.
                definirTempos(conexao, TempoDeUmaVersao);
                iteracao(versao, *v, emTransacao);
                definirTempos(conexao, salvo);
            }
            PontoDeParada::aqui("BPAtualizarBancoDeDados.depoisDasVersoes");
            // The version is tested again after the loop. A run that stopped short of Revisao
            // leaves the indexes alone, as the steps still to come may change the tables they
            // belong to.
            if (!maisNova() && alvo >= Revisao)
                criarIndicesAusentes();
            m_sistema->FecharConexao(Rotulo);
            conexao.setConnectionTimeout(salvo);
        },
        [&] {
            // Once the transaction has been cancelled, the stored number is the old one again and
            // the next run repeats that step from the start.
            if (emTransacao) {
                m_sistema->ObVO().CancelarTransacao(Rotulo);
                chavesEstrangeiras(true);
            }
            m_sistema->FecharConexao(Rotulo);
        });
}

// One stored version in a transaction of its own. The version is read again
// under the transaction's lock: another program that upgraded the database
// meanwhile leaves nothing to do here, and the loop goes on from what it
// wrote, so a step runs once per database.
void BPAtualizarBancoDeDados::iteracao(db::Recordset& versao, int32_t atual, bool& emTransacao)
{
    VOSistema& vo = m_sistema->ObVO();
    m_sistema->AbrirConexao(Rotulo);
    chavesEstrangeiras(false);
    PontoDeParada::aqui("BPAtualizarBancoDeDados.antesDaTransacao");
    vo.IniciarTransacao(Rotulo);
    // Set only once the beginning has succeeded, so the failure handler does not cancel a
    // transaction that never started.
    emTransacao = true;
    // The recordset still holds the unlocked reading and is closed before the same object is
    // opened again.
    versao.Close();
    lerVersao(versao, true);
    versao.MoveFirst();
    // Two programs may both have read 500. The first to get the lock stores 501 and commits; the
    // second then reads 501 here, differs from its 500, cancels, and its loop goes on from 501.
    if (versaoGravada(versao) == atual) {
        atualizarUmaVersao(versao, atual);
        // True only in the turn that arrives at Revisao, so the keys are mended once, after the
        // last step and in the same transaction.
        if (versaoGravada(versao) == Revisao)
            acertarChaves();
        vo.GravarTransacao(Rotulo);
    } else {
        vo.CancelarTransacao(Rotulo);
    }
    // Cleared after the commit or cancel has returned: if either throws, the handler still sees an
    // open transaction.
    emTransacao = false;
    chavesEstrangeiras(true);
    m_sistema->FecharConexao(Rotulo);
}

// Absence has its own answer: no rows and a Null number both give nullopt, which ends the loop,
// while a stored 0 is a real version below the others.
std::optional<int32_t> BPAtualizarBancoDeDados::versaoGravada(db::Recordset& versao)
{
    if (versao.BOF() && versao.Eof())
        return std::nullopt;
    const Variant v = versao.valor(QStringLiteral("No_VersaoBD"));
    if (v.ehNull())
        return std::nullopt;
    return v.paraLong();
}

// Every row of Parametro, read apart from the connection; the first one
// decides. Locked, the rows stay the transaction's until it ends.
void BPAtualizarBancoDeDados::lerVersao(db::Recordset& versao, bool travar)
{
    VOSistema& vo = m_sistema->ObVO();
    db::Connection& conexao = vo.ConnectionDb();
    // The lock clause comes from the dialect of the connection's engine, so this class does not
    // spell it out. Without travar the query is a plain read.
    const QString trava = travar ? DialetoSql::de(conexao.motor()).forUpdate() : QString();
    // The client cursor brings the rows into memory, which the detaching below depends on.
    // Together they let the connection close while the caller goes on reading the number.
    versao.CursorLocation = db::adUseClient;
    versao.Open(ConsultaVersao + trava, &conexao, vo.Cursor, vo.LockType);
    versao.setActiveConnection(nullptr);
}

// The step of the stored version and the next number, in the transaction
// the caller began; the new number is read back before the commit.
void BPAtualizarBancoDeDados::atualizarUmaVersao(db::Recordset& versao, int32_t atual)
{
    // The step goes first and the number after it, both in the caller's transaction: an exception
    // in the step leaves the number unwritten.
    despachar(atual);
    PontoDeParada::aqui("BPAtualizarBancoDeDados.antesDaVersao");
    m_sistema->AbrirConexao(Rotulo);
    // There is no WHERE, so every row of Parametro takes the number and it doesn't matter which
    // one lerVersao finds first. The next number is always the stored one plus 1, whatever the
    // step's method is called.
    m_sistema->ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Parametro\rSET    No_VersaoBD = %1\r").arg(atual + 1));
    m_sistema->AbrirConexao(Rotulo);
    versao.Close();
    // Read without the lock clause, since the transaction already holds the rows it has just
    // updated. The loop's next test works on this reading.
    lerVersao(versao);
    versao.MoveFirst();
}

// The box before the step, the step, and the box after it when the step
// returned.
void BPAtualizarBancoDeDados::despachar(int32_t atual)
{
    const CaixaDoPasso* caixa = caixaDe(atual);
    if (caixa)
        mostrar(*caixa, caixa->antes);
    // If the step throws, the closing box is skipped, so its message of success appears only after
    // the step has returned.
    executarPasso(atual);
    if (caixa)
        mostrar(*caixa, caixa->depois);
}

// Finds the step for a stored version. The key is the number the database has before the step, and
// most methods carry the number after it; the entries for 86 and 217 name methods with the key's
// own number, so go by the key and not by the name. A new step needs an entry keyed by the version
// it starts from, and runs only if that key is below Revisao.
const BPAtualizarBancoDeDados::PassoDaVersao* BPAtualizarBancoDeDados::passoConstruido(int32_t versao)
{
    // Pointers to member functions, built once and kept for the program's life, so the address
    // returned stays valid.
    static const std::vector<PassoDaVersao> passos = {
        {18, &BPAtualizarBancoDeDados::AtualizarVersao19},
        {20, &BPAtualizarBancoDeDados::AtualizarVersao21},
        {25, &BPAtualizarBancoDeDados::AtualizarVersao26},
        {37, &BPAtualizarBancoDeDados::AtualizarVersao38},
        {39, &BPAtualizarBancoDeDados::AtualizarVersao40},
        {43, &BPAtualizarBancoDeDados::AtualizarVersao44},
        {44, &BPAtualizarBancoDeDados::AtualizarVersao45},
        {45, &BPAtualizarBancoDeDados::AtualizarVersao46},
        {47, &BPAtualizarBancoDeDados::AtualizarVersao48},
        {48, &BPAtualizarBancoDeDados::AtualizarVersao49},
        {51, &BPAtualizarBancoDeDados::AtualizarVersao52},
        {52, &BPAtualizarBancoDeDados::AtualizarVersao53},
        {55, &BPAtualizarBancoDeDados::AtualizarVersao56},
        {56, &BPAtualizarBancoDeDados::AtualizarVersao57},
        {59, &BPAtualizarBancoDeDados::AtualizarVersao60},
        {65, &BPAtualizarBancoDeDados::AtualizarVersao66},
        {66, &BPAtualizarBancoDeDados::AtualizarVersao67},
        {69, &BPAtualizarBancoDeDados::AtualizarVersao70},
        {70, &BPAtualizarBancoDeDados::AtualizarVersao71},
        {72, &BPAtualizarBancoDeDados::AtualizarVersao73},
        {73, &BPAtualizarBancoDeDados::AtualizarVersao74},
        {75, &BPAtualizarBancoDeDados::AtualizarVersao76},
        {86, &BPAtualizarBancoDeDados::AtualizarVersao86},
        {88, &BPAtualizarBancoDeDados::AtualizarVersao89},
        {91, &BPAtualizarBancoDeDados::AtualizarVersao92},
        {93, &BPAtualizarBancoDeDados::AtualizarVersao94},
        {96, &BPAtualizarBancoDeDados::AtualizarVersao97},
        {105, &BPAtualizarBancoDeDados::AtualizarVersao106},
        {106, &BPAtualizarBancoDeDados::AtualizarVersao107},
        {107, &BPAtualizarBancoDeDados::AtualizarVersao108},
        {110, &BPAtualizarBancoDeDados::AtualizarVersao111},
        {114, &BPAtualizarBancoDeDados::AtualizarVersao115},
        {116, &BPAtualizarBancoDeDados::AtualizarVersao117},
        {119, &BPAtualizarBancoDeDados::AtualizarVersao120},
        {120, &BPAtualizarBancoDeDados::AtualizarVersao121},
        {123, &BPAtualizarBancoDeDados::AtualizarVersao124},
        {124, &BPAtualizarBancoDeDados::AtualizarVersao125},
        {130, &BPAtualizarBancoDeDados::AtualizarVersao131},
        {132, &BPAtualizarBancoDeDados::AtualizarVersao133},
        {141, &BPAtualizarBancoDeDados::AtualizarVersao142},
        {146, &BPAtualizarBancoDeDados::AtualizarVersao147},
        {147, &BPAtualizarBancoDeDados::AtualizarVersao148},
        {148, &BPAtualizarBancoDeDados::AtualizarVersao149},
        {150, &BPAtualizarBancoDeDados::AtualizarVersao151},
        {156, &BPAtualizarBancoDeDados::AtualizarVersao157},
        {157, &BPAtualizarBancoDeDados::AtualizarVersao158},
        {159, &BPAtualizarBancoDeDados::AtualizarVersao160},
        {161, &BPAtualizarBancoDeDados::AtualizarVersao162},
        {163, &BPAtualizarBancoDeDados::AtualizarVersao164},
        {168, &BPAtualizarBancoDeDados::AtualizarVersao169},
        {169, &BPAtualizarBancoDeDados::AtualizarVersao170},
        {173, &BPAtualizarBancoDeDados::AtualizarVersao174},
        {176, &BPAtualizarBancoDeDados::AtualizarVersao177},
        {178, &BPAtualizarBancoDeDados::AtualizarVersao179},
        {179, &BPAtualizarBancoDeDados::AtualizarVersao180},
        {185, &BPAtualizarBancoDeDados::AtualizarVersao186},
        {191, &BPAtualizarBancoDeDados::AtualizarVersao192},
        {199, &BPAtualizarBancoDeDados::AtualizarVersao200},
        {205, &BPAtualizarBancoDeDados::AtualizarVersao206},
        {206, &BPAtualizarBancoDeDados::AtualizarVersao207},
        {209, &BPAtualizarBancoDeDados::AtualizarVersao210},
        {211, &BPAtualizarBancoDeDados::AtualizarVersao212},
        {215, &BPAtualizarBancoDeDados::AtualizarVersao216},
        {217, &BPAtualizarBancoDeDados::AtualizarVersao217},
        {224, &BPAtualizarBancoDeDados::AtualizarVersao225},
        {228, &BPAtualizarBancoDeDados::AtualizarVersao229},
        {239, &BPAtualizarBancoDeDados::AtualizarVersao240},
        {243, &BPAtualizarBancoDeDados::AtualizarVersao244},
        {244, &BPAtualizarBancoDeDados::AtualizarVersao245},
        {254, &BPAtualizarBancoDeDados::AtualizarVersao255},
        {255, &BPAtualizarBancoDeDados::AtualizarVersao256},
        {258, &BPAtualizarBancoDeDados::AtualizarVersao259},
        {265, &BPAtualizarBancoDeDados::AtualizarVersao266},
        {271, &BPAtualizarBancoDeDados::AtualizarVersao272},
        {274, &BPAtualizarBancoDeDados::AtualizarVersao275},
        {276, &BPAtualizarBancoDeDados::AtualizarVersao277},
        {277, &BPAtualizarBancoDeDados::AtualizarVersao278},
        {285, &BPAtualizarBancoDeDados::AtualizarVersao286},
        {294, &BPAtualizarBancoDeDados::AtualizarVersao295},
        {296, &BPAtualizarBancoDeDados::AtualizarVersao297},
        {307, &BPAtualizarBancoDeDados::AtualizarVersao308},
        {311, &BPAtualizarBancoDeDados::AtualizarVersao312},
        {316, &BPAtualizarBancoDeDados::AtualizarVersao317},
        {317, &BPAtualizarBancoDeDados::AtualizarVersao318},
        {320, &BPAtualizarBancoDeDados::AtualizarVersao321},
        {323, &BPAtualizarBancoDeDados::AtualizarVersao324},
        {327, &BPAtualizarBancoDeDados::AtualizarVersao328},
        {330, &BPAtualizarBancoDeDados::AtualizarVersao331},
        {353, &BPAtualizarBancoDeDados::AtualizarVersao354},
        {355, &BPAtualizarBancoDeDados::AtualizarVersao356},
        {360, &BPAtualizarBancoDeDados::AtualizarVersao361},
        {365, &BPAtualizarBancoDeDados::AtualizarVersao366},
        {372, &BPAtualizarBancoDeDados::AtualizarVersao373},
        {373, &BPAtualizarBancoDeDados::AtualizarVersao374},
        {376, &BPAtualizarBancoDeDados::AtualizarVersao377},
        {378, &BPAtualizarBancoDeDados::AtualizarVersao379},
        {382, &BPAtualizarBancoDeDados::AtualizarVersao383},
        {383, &BPAtualizarBancoDeDados::AtualizarVersao384},
        {386, &BPAtualizarBancoDeDados::AtualizarVersao387},
        {388, &BPAtualizarBancoDeDados::AtualizarVersao389},
        {394, &BPAtualizarBancoDeDados::AtualizarVersao395},
        {397, &BPAtualizarBancoDeDados::AtualizarVersao398},
        {400, &BPAtualizarBancoDeDados::AtualizarVersao401},
        {402, &BPAtualizarBancoDeDados::AtualizarVersao403},
        {403, &BPAtualizarBancoDeDados::AtualizarVersao404},
        {414, &BPAtualizarBancoDeDados::AtualizarVersao415},
        {416, &BPAtualizarBancoDeDados::AtualizarVersao417},
        {422, &BPAtualizarBancoDeDados::AtualizarVersao423},
        {423, &BPAtualizarBancoDeDados::AtualizarVersao424},
        {428, &BPAtualizarBancoDeDados::AtualizarVersao429},
        {430, &BPAtualizarBancoDeDados::AtualizarVersao431},
        {432, &BPAtualizarBancoDeDados::AtualizarVersao433},
        {435, &BPAtualizarBancoDeDados::AtualizarVersao436},
        {436, &BPAtualizarBancoDeDados::AtualizarVersao437},
        {437, &BPAtualizarBancoDeDados::AtualizarVersao438},
        {439, &BPAtualizarBancoDeDados::AtualizarVersao440},
        {440, &BPAtualizarBancoDeDados::AtualizarVersao441},
        {444, &BPAtualizarBancoDeDados::AtualizarVersao445},
        {450, &BPAtualizarBancoDeDados::AtualizarVersao451},
        {452, &BPAtualizarBancoDeDados::AtualizarVersao453},
        {458, &BPAtualizarBancoDeDados::AtualizarVersao459},
        {461, &BPAtualizarBancoDeDados::AtualizarVersao462},
        {462, &BPAtualizarBancoDeDados::AtualizarVersao463},
        {463, &BPAtualizarBancoDeDados::AtualizarVersao464},
        {464, &BPAtualizarBancoDeDados::AtualizarVersao465},
        {465, &BPAtualizarBancoDeDados::AtualizarVersao466},
        {466, &BPAtualizarBancoDeDados::AtualizarVersao467},
        {467, &BPAtualizarBancoDeDados::AtualizarVersao468},
        {468, &BPAtualizarBancoDeDados::AtualizarVersao469},
        {469, &BPAtualizarBancoDeDados::AtualizarVersao470},
        {470, &BPAtualizarBancoDeDados::AtualizarVersao471},
        {472, &BPAtualizarBancoDeDados::AtualizarVersao473},
        {474, &BPAtualizarBancoDeDados::AtualizarVersao475},
        {475, &BPAtualizarBancoDeDados::AtualizarVersao476},
        {476, &BPAtualizarBancoDeDados::AtualizarVersao477},
        {499, &BPAtualizarBancoDeDados::AtualizarVersao500},
        {501, &BPAtualizarBancoDeDados::AtualizarVersao502},
        {502, &BPAtualizarBancoDeDados::AtualizarVersao503},
        {503, &BPAtualizarBancoDeDados::AtualizarVersao504},
        {504, &BPAtualizarBancoDeDados::AtualizarVersao505},
        {505, &BPAtualizarBancoDeDados::AtualizarVersao506},
        {506, &BPAtualizarBancoDeDados::AtualizarVersao507},
        {507, &BPAtualizarBancoDeDados::AtualizarVersao508},
        {508, &BPAtualizarBancoDeDados::AtualizarVersao509},
        {509, &BPAtualizarBancoDeDados::AtualizarVersao510},
        {510, &BPAtualizarBancoDeDados::AtualizarVersao511},
        {511, &BPAtualizarBancoDeDados::AtualizarVersao512},
        {512, &BPAtualizarBancoDeDados::AtualizarVersao513},
        {513, &BPAtualizarBancoDeDados::AtualizarVersao514},
    };
    // The first match wins, so a second entry with the same key would not run.
    const auto achado = std::find_if(passos.begin(), passos.end(), [&](const auto& p) { return p.versao == versao; });
    // Null means that the version has no step, as with 19 or 21: its number still advances.
    return achado == passos.end() ? nullptr : &*achado;
}

void BPAtualizarBancoDeDados::executarPasso(int32_t atual)
{
    // A version without a step does nothing here and is not an error; the caller goes on to write
    // the next number.
    if (const PassoDaVersao* construido = passoConstruido(atual))
        (this->*construido->passo)();
}

// SQLite checks and cascades foreign keys inside a table's rebuild unless
// they are off for the whole transaction; the pragma is ignored inside one.
void BPAtualizarBancoDeDados::chavesEstrangeiras(bool ligadas)
{
    db::Connection& conexao = m_sistema->ObVO().ConnectionDb();
    // The state is tested first because the failure handler may also come through here, and a
    // closed connection takes no command. On other engines the call has no effect.
    if (conexao.State() != db::adStateClosed && conexao.motor() == db::Motor::SQLite)
        conexao.Execute(ligadas ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

// An index built or a key validated on a large table takes as long as a
// version's step.
void BPAtualizarBancoDeDados::comTempoDeUmaVersao(const std::function<void(db::Connection&)>& corpo)
{
    // Wraps work that needs the long command limit: raises it, opens the connection under the
    // shared label, runs the body, then closes and restores. It serves the index creation, which
    // runs after the loop's transactions, and the key mending, which runs inside one.
    db::Connection& conexao = m_sistema->ObVO().ConnectionDb();
    // Only the command timeout is kept and restored; the connection timeout is not touched.
    const int comando = conexao.CommandTimeout();
    conexao.setCommandTimeout(TempoDeUmaVersao);
    m_sistema->AbrirConexao(Rotulo);
    corpo(conexao);
    m_sistema->FecharConexao(Rotulo);
    conexao.setCommandTimeout(comando);
}

// Every object of an administrator's that a change of the project's steps
// would meet and no step carries stops the upgrade before its first step,
// nothing changed, in the words that name each and what the administrator
// does. The steps bring every table whose declared part differs to its
// declaration, the person's column by column in place (its phone widened,
// its registration and complement), never rebuilt. A table the station
// lacks is made by the login for the owner, who both need the right to.
void BPAtualizarBancoDeDados::conferirObjetosDoAdministrador()
{
    // Runs before the loop, so a refusal comes before any transaction has begun.
    m_sistema->AbrirConexao(Rotulo);
    AlteradorDeEsquema alterador(m_sistema->ObVO().ConnectionDb());
    QList<ObjetosDoAdministrador::Impedimento> impedimentos;
    bool criaTabelas = false;
    for (const Tabela* t : Catalogo::padrao().ordemDeCriacao()) {
        // The table of persons is asked about as a change by columns, the others as a change to
        // the catalogue's declaration, because the obstacles looked for depend on how the table
        // will be changed.
        const bool emColunas = t->nome() == QLatin1String("Pessoa");
        // Appended, not thrown at once, so the administrator gets the obstacles of all tables in a
        // single message.
        impedimentos += alterador.impedimentoDoAjuste(
            t->nome(), emColunas ? AlteradorDeEsquema::Mudanca::EmColunas : AlteradorDeEsquema::Mudanca::DoCatalogo);
        // The test on the left saves reading further tables from the database once one is known to
        // be missing: a single absence is enough to raise the question of the right to create.
        criaTabelas = criaTabelas || !EsquemaNoBanco::lerTabela(m_sistema->ObVO().ConnectionDb(), t->nome());
    }
    // The right to create tables is checked only when one is lacking; a station with all its
    // tables is not refused for want of it.
    if (criaTabelas)
        if (const auto semDireito = alterador.impedimentoDeCriarTabelas()) impedimentos << *semDireito;
    // Leaves with the connection still open under the label; the failure handler of atualizar
    // closes it.
    if (!impedimentos.isEmpty())
        throw Erro(ErroNumero::RegraDeNegocio, ObjetosDoAdministrador::palavras(impedimentos),
                   QStringLiteral(" -> BPAtualizarBancoDeDados.Atualizar, "));
    m_sistema->FecharConexao(Rotulo);
}

// An index left INVALID is told in the error log, where the technician who
// built it concurrently looks.
void BPAtualizarBancoDeDados::criarIndicesAusentes()
{
    // Reached also when the loop had no version to run, so a station already at Revisao has its
    // indexes checked at each call. Each index returned was invalid and has been made again, and
    // gets a log entry of its own.
    comTempoDeUmaVersao([](db::Connection& conexao) {
        for (const CriadorBanco::IndiceRefeito& r : CriadorBanco().criarIndicesAusentes(conexao))
            ModuloOlvesk::GravaLogEMostraErro(
                ErroNumero::RegraDeNegocio,
                QStringLiteral("O índice %1 da tabela %2 estava inválido no servidor (uma criação interrompida) e "
                               "foi criado de novo.")
                    .arg(r.indice, r.tabela),
                Rotulo, QStringLiteral("Atualizar"), false, ModuloOlvesk::NomeBiblioteca + QStringLiteral(".log"),
                false);
    });
}

// The steps' rebuilds leave their tables' keys unchecked and named after the
// copies; the upgraded database ends with a new one's keys, mended in the
// last step's transaction: a kill before its commit leaves that step to do
// again, one after it leaves nothing to mend. A key whose
// stored rows refuse it stays unchecked, as SQL Server's WITH NOCHECK left
// it, and is written to the error log for the technician: the station works on.
void BPAtualizarBancoDeDados::acertarChaves()
{
    // Runs in the transaction of the last version, after its number was written and before the
    // commit. An exception here therefore undoes that version too, and the next run repeats it.
    comTempoDeUmaVersao([](db::Connection& conexao) {
        AcertoDasChaves acerto(conexao);
        acerto.renomearChavesPrimarias();
        // A refused key is only logged, with the number of rows that have no parent, and raises
        // nothing, so the version is still committed. The two names fill the first two
        // placeholders, and the count takes the third.
        for (const AcertoDasChaves::Recusada& r : acerto.validarEstrangeiras())
            ModuloOlvesk::GravaLogEMostraErro(
                ErroNumero::ViolacaoIntegridade,
                QStringLiteral("A chave estrangeira %1 da tabela %2 não foi validada: %3 linhas não têm o registro "
                               "a que se referem, solicite intervenção técnica.")
                    .arg(r.estrangeira, r.tabela)
                    .arg(r.linhas),
                Rotulo, QStringLiteral("Atualizar"), false, ModuloOlvesk::NomeBiblioteca + QStringLiteral(".log"),
                false);
    });
}
