#include "BPAtualizarBancoDeDados.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "Erros.h"
#include "ErrosOlvesk.h"
#include "ProtegerMembro.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <algorithm>
#include <array>

namespace {

const QString Rotulo = QStringLiteral("BPAtualizarBancoDeDados.Atualizar");
const QString ConsultaVersao = QStringLiteral("SELECT *\rFROM   Parametro\r");
constexpr int TempoPadrao = 15;
constexpr int TempoDeUmaVersao = 600;

// The stored versions whose iteration has a step of its own; every other
// one only writes the next number.
constexpr std::array<int32_t, 136> VersoesComPasso = {
    18,  20,  25,  37,  39,  43,  44,  45,  47,  48,  51,  52,  55,  56,  59,  65,  66,  69,  70,  72,  73,  75,  86,
    88,  91,  93,  96,  105, 106, 107, 110, 114, 116, 119, 120, 123, 124, 130, 132, 141, 146, 147, 148, 150, 156, 157,
    159, 161, 163, 168, 169, 173, 176, 178, 179, 185, 191, 199, 205, 206, 209, 211, 215, 217, 224, 228, 239, 243, 244,
    254, 255, 258, 265, 271, 274, 276, 277, 285, 294, 296, 307, 311, 316, 317, 320, 323, 327, 330, 353, 355, 360, 365,
    372, 373, 376, 378, 382, 383, 386, 388, 394, 397, 400, 402, 403, 414, 416, 422, 423, 428, 430, 432, 435, 436, 437,
    439, 440, 444, 450, 452, 458, 461, 462, 463, 464, 465, 466, 467, 468, 469, 470, 472, 474, 475, 476, 499};

// "AtualizarVersao" and the next number; two steps keep their own version's.
QString nomeDoPasso(int32_t versao)
{
    return QStringLiteral("AtualizarVersao%1").arg(versao == 86 || versao == 217 ? versao : versao + 1);
}

bool temPasso(int32_t versao)
{
    return std::binary_search(VersoesComPasso.begin(), VersoesComPasso.end(), versao);
}

void definirTempos(db::Connection& conexao, int segundos)
{
    conexao.setConnectionTimeout(segundos);
    conexao.setCommandTimeout(segundos);
}

}  // namespace

void BPAtualizarBancoDeDados::Atualizar(bool Ic_AvisarSeExistirNovaVersao)
{
    bool emTransacao = false;
    protegerMembro(
        errosOlvesk(), "BPAtualizarBancoDeDados", "Atualizar",
        [&] {
            VOSistema& vo = m_sistema->ObVO();
            db::Connection& conexao = vo.ConnectionDb();
            db::Recordset versao;
            m_sistema->AbrirConexao(Rotulo);
            lerVersao(versao);
            if (versao.BOF() && versao.Eof())
                throw Erro(ErroNumero::RegraDeNegocio,
                           Erros::RetornaDescricaoErro(ErroNumero::RegraDeNegocio)
                               + QStringLiteral("Não existe registro de controle de versão na tabela de Parametro, "
                                                "solicite intervenção técnica."),
                           QStringLiteral(" -> BPAtualizarBancoDeDados.Atualizar, "));
            versao.MoveFirst();
            m_sistema->FecharConexao(Rotulo);
            const auto maisNova = [&] {
                const std::optional<int32_t> v = versaoGravada(versao);
                return v && Revisao < *v;
            };
            if (maisNova() && Ic_AvisarSeExistirNovaVersao) {
                CaixaMensagem::atual().mostrar(
                    QStringLiteral("Existe uma nova versão do Vexo disponível, a utilização dessa versão poderá "
                                   "provocar erros imprevisíveis, solicite atualização o mais breve possível."),
                    QStringLiteral("Atualizar versão"), vbOKOnly, vbExclamation);
                m_sistema->FecharConexao(Rotulo);
                return;
            }
            const int salvo = conexao.ConnectionTimeout() == 0 ? TempoPadrao : conexao.ConnectionTimeout();
            for (std::optional<int32_t> v = versaoGravada(versao); v && *v < Revisao; v = versaoGravada(versao)) {
                definirTempos(conexao, TempoDeUmaVersao);
                m_sistema->AbrirConexao(Rotulo);
                vo.IniciarTransacao(Rotulo);
                emTransacao = true;
                atualizarUmaVersao(versao, *v);
                vo.GravarTransacao(Rotulo);
                emTransacao = false;
                m_sistema->FecharConexao(Rotulo);
                definirTempos(conexao, salvo);
            }
            if (!maisNova())
                criarIndicesAusentes();
            m_sistema->FecharConexao(Rotulo);
            conexao.setConnectionTimeout(salvo);
        },
        [&] {
            if (emTransacao)
                m_sistema->ObVO().CancelarTransacao(Rotulo);
            m_sistema->FecharConexao(Rotulo);
        });
}

std::optional<int32_t> BPAtualizarBancoDeDados::versaoGravada(db::Recordset& versao)
{
    const Variant v = versao.valor(QStringLiteral("No_VersaoBD"));
    if (v.ehNull())
        return std::nullopt;
    return v.paraLong();
}

// Every row of Parametro, read apart from the connection; the first one decides.
void BPAtualizarBancoDeDados::lerVersao(db::Recordset& versao)
{
    VOSistema& vo = m_sistema->ObVO();
    versao.CursorLocation = db::adUseClient;
    versao.Open(ConsultaVersao, &vo.ConnectionDb(), vo.Cursor, vo.LockType);
    versao.setActiveConnection(nullptr);
}

// The step of the stored version and the next number, in the transaction
// the caller began; the new number is read back before the commit.
void BPAtualizarBancoDeDados::atualizarUmaVersao(db::Recordset& versao, int32_t atual)
{
    executarPasso(atual);
    m_sistema->AbrirConexao(Rotulo);
    m_sistema->ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Parametro\rSET    No_VersaoBD = %1\r").arg(atual + 1));
    m_sistema->AbrirConexao(Rotulo);
    versao.Close();
    lerVersao(versao);
    versao.MoveFirst();
}

// No step of the upgrade is built into this program yet: a database that
// still needs one is refused rather than stamped as upgraded without it.
void BPAtualizarBancoDeDados::executarPasso(int32_t atual)
{
    if (temPasso(atual))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("A atualização do banco de dados da versão %1 não está disponível nesta versão do "
                                  "programa, solicite intervenção técnica.")
                       .arg(atual),
                   QStringLiteral(" -> BPAtualizarBancoDeDados.%1, ").arg(nomeDoPasso(atual)));
}

// An index built on a large table takes as long as a version's step.
void BPAtualizarBancoDeDados::criarIndicesAusentes()
{
    db::Connection& conexao = m_sistema->ObVO().ConnectionDb();
    const int comando = conexao.CommandTimeout();
    conexao.setCommandTimeout(TempoDeUmaVersao);
    m_sistema->AbrirConexao(Rotulo);
    CriadorBanco().criarIndicesAusentes(conexao);
    m_sistema->FecharConexao(Rotulo);
    conexao.setCommandTimeout(comando);
}
