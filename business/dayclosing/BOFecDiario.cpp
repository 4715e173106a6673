#include "BOFecDiario.h"

#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOLmc.h"
#include "BOSistema.h"
#include "Connection.h"
#include "Erro.h"
#include "Recordset.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <QDateTime>

namespace {
constexpr int repeticoesPermitidas = 3;
constexpr int tempoLongo = 240;
constexpr int tempoPadrao = 30;

// The shared connection's command time-out raised for a long query and put
// back to the default however the query ends.
class TempoLongo {
public:
    explicit TempoLongo(db::Connection& conexao) : m_conexao(conexao) { m_conexao.setCommandTimeout(tempoLongo); }
    ~TempoLongo() { m_conexao.setCommandTimeout(tempoPadrao); }
    TempoLongo(const TempoLongo&) = delete;
    TempoLongo& operator=(const TempoLongo&) = delete;

private:
    db::Connection& m_conexao;
};
}  // namespace

BOFecDiario::BOFecDiario() : BO("BOFecDiario") {}

bool BOFecDiario::AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                        float& Qt_EstoqueAnt, float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt,
                                        bool Ic_AtualizarKardex)
{
    return protegido("AtualizaEstoqueCardex", [&] {
        int repeticoes = 0;
        // The repeats are counted together for both steps.
        const auto repetindo = [&](const auto& passo) {
            for (;;) {
                try {
                    return passo();
                } catch (const Erro&) {
                    if (repeticoes >= repeticoesPermitidas)
                        throw;
                    ++repeticoes;
                }
            }
        };
        QString resultado;
        // One transaction (a caller's joined) over the removal and the
        // rewrite, the product row locked first: a sale committed between
        // the rewrite's read and its write would otherwise be overwritten.
        const QString rotulo = QStringLiteral("BOFecDiario.AtualizaEstoqueCardex");
        sistema().AbrirConexao(rotulo);
        TransacaoAberta transacao(sistema().ObVO(), rotulo);
        dal().TravarProduto(Cd_Produto);
        const bool feito = repetindo([&] { return ExcluirCardexSemVenda(Cd_Produto, resultado); }) &&
                           repetindo([&] {
                               return dal().AtualizaEstoqueCardex(Dt_InicialDeAtualizacao, Cd_Produto, Qt_EstoqueAnt,
                                                                  Vl_CustoMedioAnt, Vl_CredIcmsMedioAnt,
                                                                  Ic_AtualizarKardex);
                           });
        transacao.gravar();
        sistema().FecharConexao(rotulo);
        return feito;
    });
}

bool BOFecDiario::ExcluirCardexSemVenda(int32_t Cd_Produto, QString&)
{
    return protegido("ExcluirCardexSemVenda", [&] {
        const QString rotulo = QStringLiteral("BOFecDiario.ExcluirCardexSemVenda");
        BOCardex lancamento;
        lancamento.setObBOSistema(ObBOSistema());
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = [&] {
            TempoLongo tempo(sistema().ObVO().ConnectionDb());
            return dal().RsCardexSemVenda(Cd_Produto);
        }();
        sistema().FecharConexao(rotulo);
        for (; !rs.Eof(); rs.MoveNext()) {
            lancamento.ObVO().Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            lancamento.ObVO().Cd_LancamentoCardex = rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong();
            sistema().AbrirConexao(rotulo);
            lancamento.Excluir();
            sistema().FecharConexao(rotulo);
        }
        return true;
    });
}

bool BOFecDiario::ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                         QString& Ds_Resultado, int16_t Qt_Tentativas)
{
    return protegido("ConferirCalculoEstoque", [&] {
        const QString rotulo = QStringLiteral("BOFecDiario.ConferirCalculoEstoque");
        sistema().AbrirConexao(rotulo);
        TempoLongo tempo(sistema().ObVO().ConnectionDb());
        const bool conferido = dal().ConferirCalculoEstoque(Dt_InicialDeAtualizacao, Cd_Produto, Ds_Resultado,
                                                            Qt_Tentativas);
        sistema().FecharConexao(rotulo);
        return conferido;
    });
}

bool BOFecDiario::IncluirLmc(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado)
{
    return protegido("IncluirLmc", [&] {
        return diaDoLivro("IncluirLmc", [&](BOLmc& lmc) {
            return lmc.GerarLmcParaTodosProdutos(ObVO().Dt_FecDiario,
                                                 Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Ds_Resultado);
        });
    });
}

bool BOFecDiario::ExcluirLmc(QString& Ds_Resultado)
{
    return protegido("ExcluirLmc", [&] {
        return diaDoLivro("ExcluirLmc",
                          [&](BOLmc& lmc) { return lmc.ExcluirLmcParaTodosProdutos(ObVO().Dt_FecDiario, Ds_Resultado); });
    });
}

bool BOFecDiario::diaDoLivro(const char* membro, const std::function<bool(BOLmc&)>& trabalho)
{
    const QString rotulo = QStringLiteral("BOFecDiario.") + QLatin1String(membro);
    sistema().AbrirConexao(rotulo);
    TransacaoAberta transacao(sistema().ObVO(), rotulo);
    sistema().ObBOEmpresaUsuaria().TravarUltimoFechamento();
    BOLmc lmc;
    lmc.setObBOSistema(ObBOSistema());
    lmc.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    lmc.ObVO().Dt_Lmc = ObVO().Dt_FecDiario;
    const bool feito = trabalho(lmc);
    transacao.gravar();
    sistema().FecharConexao(rotulo);
    return feito;
}
