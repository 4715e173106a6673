#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Andamento.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Erro.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOCardex.h"
#include "VOProduto.h"

#include <optional>

using namespace tipos;

namespace {

const QString TituloDaCorrecao = QStringLiteral("Corrigindo Custo das transferencias");

void lerLancamento(BOCardex& lancamento, const Variant& codigo)
{
    lancamento.ObVO().Cd_PessoaUsuaria = 1;
    lancamento.ObVO().Cd_LancamentoCardex = codigo.paraLong();
    lancamento.Consultar(false);
}

// The first of the source's recorded cost, its product's cost and 70% of
// its product's price that is above 0.
std::optional<double> custoDaOrigem(BOCardex& origem)
{
    const VOProduto& produto = origem.ObBOProduto().ObVO();
    for (const double valor : {origem.ObVO().Vl_CustoMedio, produto.Vl_CustoMedio.paraDouble(),
                               produto.Vl_Preco.paraDouble() * 0.7})
        if (valor > 0)
            return valor;
    return std::nullopt;
}

// The target's unit value from what the source moved, saved at once; with
// no cost above 0 the target is left as it was.
void reprecificar(BOCardex& origem, BOCardex& alvo)
{
    const std::optional<double> custo = custoDaOrigem(origem);
    if (!custo)
        return;
    if (alvo.ObVO().Qt_Unidade == 0)
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero, QStringLiteral("BPAtualizarBancoDeDados.CorrigirPrecoDaTransferencia"));
    alvo.ObVO().Vl_Unitario = *custo * origem.ObVO().Qt_Unidade / alvo.ObVO().Qt_Unidade;
    alvo.Alterar(false, false);
}

}  // namespace

// Every packaging transfer's stock-card values re-priced from costs; a
// failing transfer is reported and passed over.
void BPAtualizarBancoDeDados::CorrigirPrecoDaTransferencia()
{
    const QString rotulo = rotuloDoPasso("CorrigirPrecoDaTransferencia");
    BOCardex entrada;
    BOCardex baixa;
    entrada.setObBOSistema(m_sistema);
    baixa.setObBOSistema(m_sistema);
    m_sistema->AbrirConexao(rotulo);
    db::Recordset transferencias = m_sistema->ObBOEmpresaUsuaria().rsTransferenciaEntrada();
    if (!transferencias.Eof()) {
        std::unique_ptr<Andamento> janela = Andamento::criar();
        janela->setCaption(TituloDaCorrecao);
        janela->setProgressoMax(float(transferencias.RecordCount()));
        janela->Show();
        int32_t corrigidas = 0;
        for (; !transferencias.Eof(); transferencias.MoveNext()) {
            try {
                m_sistema->AbrirConexao(rotulo);
                lerLancamento(entrada, transferencias.valor(QStringLiteral("Cd_LancamentoCardexEntrada")));
                lerLancamento(baixa, transferencias.valor(QStringLiteral("Cd_LancamentoCardexBaixa")));
                reprecificar(baixa, entrada);
                if (baixa.ObVO().Vl_CustoMedio == 0)
                    reprecificar(entrada, baixa);
                if (++corrigidas == int32_t(transferencias.RecordCount() / 2))
                    PontoDeParada::aqui("CorrigirPrecoDaTransferencia.metadeDasTransferencias");
                janela->setCaption(TituloDaCorrecao);
                janela->setAcao(TituloDaCorrecao + QLatin1Char(' '));
                janela->mostrarPasso(corrigidas);
            } catch (...) {
                const Erro e = Erro::atual();
                CaixaMensagem::atual().mostrar(
                    e.descricao() + QStringLiteral(" PRODUTO:") +
                        QString::number(transferencias.valor(QStringLiteral("Cd_ProdutoEntrada")).paraLong()),
                    QString(), vbOKOnly, vbSemIcone);
            }
        }
        janela->Hide();
    }
    m_sistema->FecharConexao(rotulo);
}

// The transfers' costs corrected, then whether a pump's dispensings may be
// typed in.
void BPAtualizarBancoDeDados::AtualizarVersao217()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao217").rodar([this](QuadroDoPasso& p) {
        CorrigirPrecoDaTransferencia();
        emSequencia(p, {coluna("Bomba", "Ic_PermitirDigitacaoAbastecimento", Bit)});
    });
}

// The transfers that put in more than 500 times what they took out go,
// with both of their stock-card entries.
void BPAtualizarBancoDeDados::AtualizarVersao225()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao225").rodar([](QuadroDoPasso& p) {
        const QString acima = QStringLiteral("Qt_UnidadeEntrada / Qt_UnidadeBaixa > 500");
        p.abrir();
        // The servers' division by a zero quantity fails, SQLite's gives NULL:
        // the step fails alike on both.
        if (p.ler(QStringLiteral("SELECT COUNT(*) FROM ItemTransfEmbalagem WHERE Qt_UnidadeBaixa = 0")).Fields(0).Value().paraLong() > 0)
            throw Erro::doRuntime(ErroNumero::DivisaoPorZero, QStringLiteral("BPAtualizarBancoDeDados.AtualizarVersao225"));
        db::Recordset lidas = p.ler(QStringLiteral("SELECT *\rFROM   ItemTransfEmbalagem\r"
                                                   "       INNER JOIN Cardex\r"
                                                   "               ON ItemTransfEmbalagem.Cd_LancamentoCardexBaixa = "
                                                   "Cardex.Cd_LancamentoCardex\rWHERE  %1\r")
                                        .arg(acima));
        p.executar(QStringLiteral("DELETE FROM ItemTransfEmbalagem\rWHERE  %1\r").arg(acima));
        for (; !lidas.Eof(); lidas.MoveNext())
            for (const char* lado : {"Cd_LancamentoCardexBaixa", "Cd_LancamentoCardexEntrada"})
                p.executar(QStringLiteral("DELETE FROM Cardex\rWHERE  Cd_LancamentoCardex = %1\r")
                               .arg(lidas.valor(QLatin1String(lado)).paraLong()));
        p.fechar();
    });
}
