/*
 * Runs the checks, repairs and bookings of one company's day: it rewrites stock ledgers and
 * matches them with the fuel book, makes or removes the book's day, compares coupons, receipts,
 * entries and dispensings, and books ledger entries for items that lack one. The record's company
 * and date drive most of it. A ledger update goes from percorrer to atualizarProduto, then to
 * AtualizaEstoqueCardex and the data layer's stock check, whose answer decides on another try.
 * Checks built on verificar answer True when nothing was noted and hand their texts back in
 * Ds_Resultado.
 */
#include "BOFecDiario.h"

#include "ApuracaoDoResultado.h"
#include "BOMapaResumoECF.h"
#include "BOProdutoTransferencia.h"
#include "Relogio.h"
#include "TransferenciaAutomaticaDeEmbalagem.h"
#include "AchadosDoDia.h"
#include "FalhasDeValidacao.h"
#include "Variant.h"
#include "BOBomba.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOItemNotaEntrada.h"
#include "BOItemNotaSaida.h"
#include "Andamento.h"
#include "BOLmc.h"
#include "BOProduto.h"
#include "Currency.h"
#include "Data.h"
#include "FormatoBR.h"
#include "BOSistema.h"
#include "Connection.h"
#include "Erro.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TransacaoAberta.h"
#include "VOSistema.h"

#include <QDateTime>

namespace {
// Counts repeats after a first try, so a step that keeps throwing runs four times if no other step
// has used up repeats.
constexpr int repeticoesPermitidas = 3;
constexpr int tempoLongo = 240;
constexpr int tempoPadrao = 30;

// The shared connection's command time-out raised for a long query and put
// back to the default however the query ends.
class TempoLongo {
public:
    explicit TempoLongo(db::Connection& conexao) : m_conexao(conexao) { m_conexao.setCommandTimeout(tempoLongo); }
    // Puts back the constant, not the value found on entry.
    ~TempoLongo() { m_conexao.setCommandTimeout(tempoPadrao); }
    // Not copyable: the end of a copy would put the default back while the long query still runs.
    TempoLongo(const TempoLongo&) = delete;
    TempoLongo& operator=(const TempoLongo&) = delete;

private:
    // Only a reference is held, so the connection must outlive this object.
    db::Connection& m_conexao;
};
// Raises a business-rule error whose source is "BOFecDiario." plus the member name. Being
// noreturn, it may end a lambda that has to give a bool, as the walk over all sold products does.
[[noreturn]] void recusar(const char* membro, const QString& texto)
{
    throw Erro(ErroNumero::RegraDeNegocio, texto, QStringLiteral("BOFecDiario.") + QLatin1String(membro));
}
}  // namespace

BOFecDiario::BOFecDiario() : BO("BOFecDiario") {}

// Brings the ledger of each product sold on the day up to date, starting at the given date. An
// empty list shows no window and answers True; the first product that is not brought up to date
// ends the walk with False, and the products after it stay as they were.
bool BOFecDiario::VerificarProdutosVendidosEAtualizaEstoqueKardex(const QDateTime& Dt_InicialDeAtualizacao,
                                                                  QString& Ds_Resultado, bool Ic_AtualizarKardex,
                                                                  bool Ic_AjustarDiferencaLmcEKardex)
{
    const char* membro = "VerificarProdutosVendidosEAtualizaEstoqueKardex";
    return protegido(membro, [&] {
        // The window goes and the time-out is 30 seconds again however the walk ends.
        TempoLongo tempo(sistema().ObVO().ConnectionDb());
        abrirConexao(membro);
        db::Recordset rs = dal().Rs_ProdutosVendidos(ObVO().Dt_FecDiario, Ds_Resultado);
        fecharConexao(membro);
        BOProduto produto;
        produto.setObBOSistema(ObBOSistema());
        std::unique_ptr<Andamento> janela;
        if (rs.RecordCount() > 0) {
            janela = Andamento::criar();
            janela->setProgressoMax(static_cast<float>(rs.RecordCount()));
            janela->setCaption(QStringLiteral("Atualização do Kardex"));
            janela->Show();
        }
        // The counter type sets the limit of the walk: with int16_t the 32768th product raises
        // Overflow after it is read and before its ledger is touched.
        const bool feito = percorrer<int16_t>(
            rs, produto, janela.get(),
            [](Andamento& j, const VOProduto& p) {
                j.setCaption(QStringLiteral("Atualização do Kardex"));
                j.setAcao(QStringLiteral("Produto: ") + p.Nm_Produto);
            },
            [&](BOProduto& p) {
                // A failure leaves only what the last check wrote, which may be nothing.
                return atualizarProduto(p, Dt_InicialDeAtualizacao, Ds_Resultado, Ic_AtualizarKardex,
                                        Ic_AjustarDiferencaLmcEKardex && p.ObVO().Fl_VendBomba, true) ==
                       Atualizacao::Feita;
            });
        fecharConexao(membro);
        return feito;
    });
}

// The same walk over the products sold since a date, under other terms: the ledger is written
// every time, no fuel-book adjustment is made, the text is kept between tries, and a product that
// fails raises an error naming it instead of giving False.
bool BOFecDiario::VerificarTodosProdutosVendidosEAtualizarEstoque(const QDateTime& Dt_InicialDeAtualizacao,
                                                                  QString& Ds_Resultado)
{
    const char* membro = "VerificarTodosProdutosVendidosEAtualizarEstoque";
    return protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset rs = dal().Rs_TodosProdutosVendidosAPartirDaData(Dt_InicialDeAtualizacao, Ds_Resultado);
        fecharConexao(membro);
        BOProduto produto;
        produto.setObBOSistema(ObBOSistema());
        const QString legenda =
            QStringLiteral("Atualização do Cardex - Inicio:") + FormatoBR::data(Dt_InicialDeAtualizacao, QStringLiteral("dd/mm/yy"));
        std::unique_ptr<Andamento> janela;
        if (rs.RecordCount() > 0) {
            janela = Andamento::criar();
            janela->setProgressoMax(static_cast<float>(rs.RecordCount()));
            janela->setCaption(legenda);
            janela->Show();
        }
        // The answer of percorrer is dropped because the callback below either returns True or
        // throws.
        percorrer<int32_t>(
            rs, produto, janela.get(),
            [&](Andamento& j, const VOProduto& p) {
                j.setCaption(legenda);
                j.setAcao(QStringLiteral("Calculando estoque ") + p.Nm_Produto + QStringLiteral(" (") +
                          QString::number(p.Cd_Produto) + QStringLiteral(")"));
            },
            [&](BOProduto& p) {
                const Atualizacao a = atualizarProduto(p, Dt_InicialDeAtualizacao, Ds_Resultado, true, false, false);
                if (a == Atualizacao::Feita)
                    return true;
                // Only an aborted product replaces the caller's text, with its own code; the other
                // failures leave the text as it stands and speak through the error alone.
                if (a == Atualizacao::Abortada)
                    Ds_Resultado = QStringLiteral("produto:") + QString::number(p.ObVO().Cd_Produto);
                recusar(membro, textoDaFalha(a, p.ObVO().Cd_Produto));
            });
        fecharConexao(membro);
        return true;
    });
}

// The walk shared by both ledger updates: it loads each row's product, counts it, shows it and
// then hands it to porProduto, whose False stops the loop. The single BOProduto is refilled for
// each row, so a callback must not keep a reference to its record for later. A null janela means
// that nothing is shown and legenda is not called.
template <class Contador, class Legenda, class PorProduto>
bool BOFecDiario::percorrer(db::Recordset& rs, BOProduto& produto, Andamento* janela, const Legenda& legenda,
                            const PorProduto& porProduto)
{
    Contador contador = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        VOProduto& vo = produto.ObVO();
        // Company and code are set before Consultar, which has nothing else here to find the
        // product by.
        vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        vo.Cd_Produto = rs.valor(QStringLiteral("Cd_Produto")).paraLong();
        sistema().AbrirConexao(QStringLiteral("BOFecDiario.Consultar"));
        produto.Consultar(false, false);
        sistema().FecharConexao(QStringLiteral("BOFecDiario.Consultar"));
        // Tested before the increment, since going past the maximum would be undefined for int32_t
        // and would turn an int16_t step negative.
        if (contador == std::numeric_limits<Contador>::max())
            throw Erro::doRuntime(ErroNumero::Overflow);
        ++contador;
        if (janela) {
            legenda(*janela, vo);
            janela->mostrarPasso(contador);
        }
        if (!porProduto(produto))
            return false;
    }
    // Also the answer for a recordset without rows.
    return true;
}

// Updates one product, already loaded in produto: take the starting stock, cost and credit,
// rewrite the ledger from them, then have the result checked; a failed check repeats the whole
// sequence. It returns the kind of failure instead of raising it because one caller answers False
// and the other builds an error text. An Erro thrown by a step still passes through.
BOFecDiario::Atualizacao BOFecDiario::atualizarProduto(BOProduto& produto, const QDateTime& Dt_InicialDeAtualizacao,
                                                       QString& Ds_Resultado, bool Ic_AtualizarKardex, bool Ic_Ajustar,
                                                       bool Ic_LimparTextoEntreTentativas)
{
    const int32_t codigo = produto.ObVO().Cd_Produto;
    for (int16_t tentativa = 0;; ++tentativa) {
        // Declared inside the loop because a successful rewrite overwrites all three; the next try
        // has to read its starting values afresh.
        float estoque = 0;
        float custo = 0;
        float credito = 0;
        if (!produto.UltimoEstoqueDeKardexAtualizado(Dt_InicialDeAtualizacao, estoque, custo, credito))
            return Atualizacao::SemEstoqueAnterior;
        if (!AtualizaEstoqueCardex(Dt_InicialDeAtualizacao, codigo, estoque, custo, credito, Ic_AtualizarKardex))
            return Atualizacao::NaoAtualizada;
        // Without writing there is nothing to check, so a trial run ends here and makes no
        // adjustment either, whatever Ic_Ajustar says.
        if (!Ic_AtualizarKardex)
            return Atualizacao::Feita;
        abrirConexao("ConferirCalculoEstoque");
        // Calls the data layer directly and not this class's method of the same name, so the
        // time-out in force at this moment applies.
        const bool conferido = dal().ConferirCalculoEstoque(Dt_InicialDeAtualizacao, codigo, Ds_Resultado, tentativa);
        fecharConexao("ConferirCalculoEstoque");
        if (conferido) {
            // Comes after the check because the adjustment is measured against the ledger's stock,
            // which must already agree with its own entries.
            if (Ic_Ajustar)
                AjustarDiferencaLmcEKardex(produto);
            return Atualizacao::Feita;
        }
        if (tentativa >= 3)
            return Atualizacao::Abortada;
        // Reached only when another try follows: an aborted product therefore keeps the text of
        // its last check.
        if (Ic_LimparTextoEntreTentativas)
            Ds_Resultado.clear();
    }
}

// Words a failure for the user, with the product's code at its end or just before the note in
// brackets. The default branch serves NaoAtualizada, and Feita would land there too, so it is to
// be called only for a failure.
QString BOFecDiario::textoDaFalha(Atualizacao falha, int32_t Cd_Produto)
{
    const QString codigo = QString::number(Cd_Produto);
    switch (falha) {
    case Atualizacao::SemEstoqueAnterior:
        return QStringLiteral("Erro na obtenção do último estoque atualizado, produto:") + codigo;
    case Atualizacao::Abortada:
        return QStringLiteral("Erro na atualização do estoque, produto:") + codigo +
               QStringLiteral(" (Abortado após 3 tentativas)");
    default:
        return QStringLiteral("Erro na atualização do estoque, produto:") + codigo;
    }
}

// The fuel book's closing stock of the day against the ledger's: a
// difference of 0.1 or more is booked as an adjustment entry. A sale
// fuelling ended by the day that is still unsold, or sold on a coupon whose
// ledger row is of a later day, is out of the book already and leaves the
// ledger only when its sale is booked, so the ledger is taken without it:
// it is counted once.
bool BOFecDiario::AjustarDiferencaLmcEKardex(BOProduto& produto)
{
    return protegido("AjustarDiferencaLmcEKardex", [&] {
        const QDateTime& dia = ObVO().Dt_FecDiario;
        // A book object of its own reads the day's row, keyed by company, day and product.
        BOLmc lmc;
        lmc.setObBOSistema(ObBOSistema());
        lmc.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        lmc.ObVO().Dt_Lmc = dia;
        lmc.ObVO().Cd_Produto = produto.ObVO().Cd_Produto;
        abrirConexao("AjustarDiferencaLmcEKardex");
        lmc.Consultar(false);
        fecharConexao("AjustarDiferencaLmcEKardex");
        // With 5000 litres in the ledger and 40 fuelled but not yet booked, the ledger counts as
        // 4960; a book closing at 4962.5 then gives a difference of 2.5.
        const Currency livro = Currency::deDouble(produto.QuantidadeEstoqueEmDeterminadaData(dia)) -
                               Currency::deDouble(produto.SomaDeAbastecimentoAindaNoKardex(dia));
        const Currency diferenca = Currency::deDouble(lmc.ObVO().Qt_TotEstFechamento) - livro;
        // A unit is a ten-thousandth, so 1000 of them are 0.1: a difference of 0.0999 passes and
        // one of 0.1 is booked.
        const Currency minimo = Currency::deUnidades(1000);
        // Both signs are tested, since a large negative difference is also below the minimum.
        if (diferenca < minimo && -diferenca < minimo)
            return true;
        BOCardex ajuste;
        ajuste.setObBOSistema(ObBOSistema());
        VOCardex& vo = ajuste.ObVO();
        vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        vo.Cd_Produto = lmc.ObVO().Cd_Produto;
        vo.Cd_SisTubulacao = 0;
        vo.Dt_Emissao = lmc.ObVO().Dt_Lmc;
        vo.setNm_Doc(QStringLiteral("AJ.KARDEX LMC"));
        // The direction lies in the entry's type and the quantity is kept positive: a difference
        // of -2.5 becomes an outgoing adjustment of 2.5.
        vo.No_Tipo = diferenca > Currency() ? AjusteEntradaKardexLmc : AjusteSaidaKardexLmc;
        vo.Qt_Unidade = (diferenca > Currency() ? diferenca : -diferenca).paraDouble();
        vo.Vl_Unitario = 0;
        abrirConexao("AjustarDiferencaLmcEKardex");
        ajuste.Incluir(false);
        fecharConexao("AjustarDiferencaLmcEKardex");
        PontoDeParada::aqui("BOFecDiario.AjustarDiferencaLmcEKardex.lancado");
        // Has to follow the insert, since the new walk over the ledger is what gives the
        // adjustment its place among the day's rows.
        reescreverDesdeODia(produto);
        return true;
    });
}

// The entry took the product's stock of now, past the rows of later days
// already in the ledger; walked again from the day, it carries the day's
// running stock and every later row is made again from it.
void BOFecDiario::reescreverDesdeODia(BOProduto& produto)
{
    const QDateTime& dia = ObVO().Dt_FecDiario;
    float estoque = 0, custo = 0, credito = 0;
    // If no starting stock is found, the short circuit keeps the rewrite from running with zeros.
    // Either failure raises the same text instead of answering False, so a caller that drops the
    // adjustment's answer still learns of it.
    if (!produto.UltimoEstoqueDeKardexAtualizado(dia, estoque, custo, credito) ||
        !AtualizaEstoqueCardex(dia, produto.ObVO().Cd_Produto, estoque, custo, credito, true))
        recusar("AjustarDiferencaLmcEKardex",
                textoDaFalha(Atualizacao::NaoAtualizada, produto.ObVO().Cd_Produto));
}

// Removes the product's entries without a sale and rewrites its ledger from the given date. The
// three float references go both ways: they bring the starting values in and, when the work was
// done, take the final ones out; after False or an error they are unchanged.
bool BOFecDiario::AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                        float& Qt_EstoqueAnt, float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt,
                                        bool Ic_AtualizarKardex)
{
    return protegido("AtualizaEstoqueCardex", [&] {
        // One budget for both steps: if the removal needed two repeats, the rewrite has a single
        // one left.
        int repeticoes = 0;
        // The repeats are counted together for both steps.
        const auto repetindo = [&](const auto& passo) {
            for (;;) {
                // Only a thrown Erro leads to a repeat. A step that answers False returns at once,
                // and an exception of another type goes straight to the caller.
                try {
                    return passo();
                } catch (const Erro&) {
                    // Rethrows the error just caught, so the caller sees the last failure, and
                    // gravar below is not reached.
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
        // Each try walks from the starting values; the caller's are set
        // only by the try that wrote the product row.
        float estoque = 0, custo = 0, credito = 0;
        // The rewrite runs only if the removal answered True; otherwise the rows that had to go
        // would be counted in the new running stock.
        const bool feito = repetindo([&] { return ExcluirCardexSemVenda(Cd_Produto, resultado); }) &&
                           repetindo([&] {
                               estoque = Qt_EstoqueAnt;
                               custo = Vl_CustoMedioAnt;
                               credito = Vl_CredIcmsMedioAnt;
                               return dal().AtualizaEstoqueCardex(Dt_InicialDeAtualizacao, Cd_Produto, estoque, custo,
                                                                  credito, Ic_AtualizarKardex);
                           });
        // Reached whether the steps answered True or False; only an exception skips it.
        transacao.gravar();
        if (feito) {
            Qt_EstoqueAnt = estoque;
            Vl_CustoMedioAnt = custo;
            Vl_CredIcmsMedioAnt = credito;
        }
        sistema().FecharConexao(rotulo);
        return feito;
    });
}

// Deletes one by one the product's ledger rows that the query returns, and answers True even if
// there are none. Called from AtualizaEstoqueCardex it works inside that method's transaction, so
// removal and rewrite belong together. The text parameter is not used.
bool BOFecDiario::ExcluirCardexSemVenda(int32_t Cd_Produto, QString&)
{
    return protegido("ExcluirCardexSemVenda", [&] {
        const QString rotulo = QStringLiteral("BOFecDiario.ExcluirCardexSemVenda");
        BOCardex lancamento;
        lancamento.setObBOSistema(ObBOSistema());
        sistema().AbrirConexao(rotulo);
        // The lambda, called on the spot, limits the long time-out to the query; the deletions
        // below run with the default one.
        db::Recordset rs = [&] {
            TempoLongo tempo(sistema().ObVO().ConnectionDb());
            return dal().RsCardexSemVenda(Cd_Produto);
        }();
        sistema().FecharConexao(rotulo);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The key is taken whole from the row, company included, not from the day's record.
            lancamento.ObVO().Cd_PessoaUsuaria = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            lancamento.ObVO().Cd_LancamentoCardex = rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong();
            sistema().AbrirConexao(rotulo);
            lancamento.Excluir();
            sistema().FecharConexao(rotulo);
        }
        return true;
    });
}

// The stock check on its own, for callers outside the update loop, with the long time-out for its
// query. It changes nothing in the ledger itself here: the answer and Ds_Resultado come straight
// from the data layer.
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

namespace {
// Under the company row's lock, which holds its last closed day as just
// read: a second back office that waited there for the same day finds it
// in the book. A closed day gets the generation's own answer.
void recusarDiaJaGerado(BOEmpresaUsuaria& empresa, const QDateTime& dia)
{
    const QDateTime ultimo = empresa.ObterDataUltimoLmc();
    // Times of day are cut off on both sides, so a day that carries an hour still equals the
    // book's last day.
    const QDateTime d = Data::semHora(dia);
    // With the last closing on the 10th and the book made up to the 12th, the 11th and 12th are
    // refused here. The 13th goes on to be generated, and the 10th goes on to get the generation's
    // answer for a closed day.
    if (d > Data::semHora(empresa.ObVO().Dt_UltimoFechamento) && d <= Data::semHora(ultimo))
        recusar("IncluirLmc",
                QStringLiteral("Lmc já foi gerado até ") + FormatoBR::data(ultimo, QStringLiteral("dd/mm/yyyy")));
}
}  // namespace

// Generates the fuel book of the record's day for the company's products, in the transaction and
// under the lock that diaDoLivro sets up.
bool BOFecDiario::IncluirLmc(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado)
{
    return protegido("IncluirLmc", [&] {
        return diaDoLivro("IncluirLmc", [&](BOLmc& lmc) {
            // Belongs inside the work and not before diaDoLivro: the check counts only once the
            // company row is locked, because until then another session could still be adding the
            // same day.
            recusarDiaJaGerado(sistema().ObBOEmpresaUsuaria(), ObVO().Dt_FecDiario);
            return lmc.GerarLmcParaTodosProdutos(ObVO().Dt_FecDiario,
                                                 Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Ds_Resultado);
        });
    });
}

// Takes the day out of the book in the same frame as IncluirLmc, so generation and removal wait
// for each other on the company row. The test for a day already generated has no place here.
bool BOFecDiario::ExcluirLmc(QString& Ds_Resultado)
{
    return protegido("ExcluirLmc", [&] {
        return diaDoLivro("ExcluirLmc",
                          [&](BOLmc& lmc) { return lmc.ExcluirLmcParaTodosProdutos(ObVO().Dt_FecDiario, Ds_Resultado); });
    });
}

// The frame for work on the fuel book's day: open the connection, begin the transaction, lock the
// company row, prepare a BOLmc with the record's company and day, run trabalho and commit. The
// callback thus gets a book object that is ready to use and must not begin the lock itself.
bool BOFecDiario::diaDoLivro(const char* membro, const std::function<bool(BOLmc&)>& trabalho)
{
    const QString rotulo = QStringLiteral("BOFecDiario.") + QLatin1String(membro);
    sistema().AbrirConexao(rotulo);
    TransacaoAberta transacao(sistema().ObVO(), rotulo);
    // Taken before anything is read for the work, so two sessions run one after the other and the
    // second sees what the first committed.
    sistema().ObBOEmpresaUsuaria().TravarUltimoFechamento();
    BOLmc lmc;
    lmc.setObBOSistema(ObBOSistema());
    lmc.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    lmc.ObVO().Dt_Lmc = ObVO().Dt_FecDiario;
    const bool feito = trabalho(lmc);
    // Follows for False as well as for True; work that must not be kept has to throw.
    transacao.gravar();
    sistema().FecharConexao(rotulo);
    return feito;
}

namespace {
const QString cr = QStringLiteral("\r");
const QString crlf = QStringLiteral("\r\n");

// "123 emitido em:31/03/2027 no ECF:1. Valor total do cupom:9,50", as every
// coupon entry names its coupon.
QString cupomDaLinha(const db::Recordset& rs)
{
    // A query whose rows come here must return No_CupomFiscal, Dt_Emissao, No_Impressora and
    // Vl_TotalLiquido, whatever else it selects.
    return FormatoBR::numero(rs.valor(QStringLiteral("No_CupomFiscal")).paraDouble(), QStringLiteral("000,000")) +
           QStringLiteral(" emitido em:") +
           FormatoBR::data(rs.valor(QStringLiteral("Dt_Emissao")).paraData(), QStringLiteral("dd/mm/yyyy")) +
           QStringLiteral(" no ECF:") +
           FormatoBR::numero(rs.valor(QStringLiteral("No_Impressora")).paraDouble(), QStringLiteral("###,###")) +
           QStringLiteral(". Valor total do cupom:") +
           FormatoBR::numero(rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency(), QStringLiteral("###,###,##0.00"));
}
QString divergenciaDeRecebimentos(const db::Recordset& rs)
{
    return QStringLiteral("Encontrado divergência nos recebimentos do cupom:") + cupomDaLinha(rs);
}
QString valor(const Currency& v) { return FormatoBR::numero(v, QStringLiteral("###,###,##0.00")); }
}  // namespace

// Only the company is required, for every kind of edit; a missing date is not reported here.
void BOFecDiario::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
}

// The common frame of the checks: it ties a list of findings to the caller's text with the given
// separator, lets corpo note what it finds, and answers True only if nothing was noted. A check
// therefore never returns its own verdict; one call of anotar is enough for False.
bool BOFecDiario::verificar(const char* membro, QString& Ds_Resultado, const QString& separador,
                            const std::function<void(AchadosDoDia&)>& corpo)
{
    return protegido(membro, [&] {
        AchadosDoDia achados(Ds_Resultado, separador);
        corpo(achados);
        return achados.nenhum();
    });
}

// Holds the connection just for the query. The rows are walked after it is closed, so a long loop
// of findings keeps no connection open.
db::Recordset BOFecDiario::buscar(const char* membro, const std::function<db::Recordset()>& consulta)
{
    abrirConexao(membro);
    db::Recordset rs = consulta();
    fecharConexao(membro);
    return rs;
}

// Compares each coupon of the day with its items, then looks for coupons that have no item at all.
// Both passes note into the same list, so either kind of finding makes the answer False.
Variant BOFecDiario::VerificarSomaDeCupomEItens(QString& Ds_Resultado)
{
    const char* membro = "VerificarSomaDeCupomEItens";
    const QDateTime dia = ObVO().Dt_FecDiario;
    return verificar(membro, Ds_Resultado, cr, [&](AchadosDoDia& achados) {
        // Two hundred ten-thousandths, or 0.02: rounding of that size between items and total
        // passes, while 0.03 is noted.
        const Currency tolerancia = Currency::deUnidades(200);
        // An item without a unit price adds nothing, so items that all lack
        // one add up to 0; a Null discount is 0 too.
        const auto ouZero = [](const Variant& v) { return v.ehNull() ? Currency() : v.paraCurrency(); };
        for (db::Recordset rs = buscar(membro, [&] { return dal().RsSomaDeCupomEItens(dia); }); !rs.Eof();
             rs.MoveNext()) {
            const Currency itens = ouZero(rs.valor(QStringLiteral("Vl_Total")));
            // Items are added before the discount and the total is after it: items of 10.00, a
            // total of 9.50 and a discount of 0.50 leave 0.
            const Currency diferenca = itens - rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency() -
                                       ouZero(rs.valor(QStringLiteral("Vl_DescontoCF")));
            // The sign is tested both ways, as items may add up to more or to less than the
            // coupon.
            if (diferenca > tolerancia || -diferenca > tolerancia)
                achados.anotar(QStringLiteral("Encontrado divergência entre o cupom:") + cupomDaLinha(rs) +
                               QStringLiteral(" valor encontrado através da soma dos itens:") + valor(itens) +
                               QStringLiteral(";\r"));
        }
        for (db::Recordset rs = buscar(membro, [&] { return dal().rsCupomFiscalSemItem(dia); }); !rs.Eof();
             rs.MoveNext())
            achados.anotar(QStringLiteral("Não encontrado item para o cupom:") + cupomDaLinha(rs) + cr);
    });
}

bool BOFecDiario::VerificarSequenciaDeVendasComGtEcf(QString& Ds_Resultado)
{
    return naConexao("VerificarSequenciaDeVendasComGtEcf", [&] {
        // The printers' maps for the day are made first where they are missing. If one of them
        // cannot be made, the caller's text is replaced by the request to add it by hand, and the
        // sequence is not checked.
        if (!IncluirMapaResumoECF()) {
            Ds_Resultado = QStringLiteral(
                "Não foi possível gerar o mapa resumo automaticamente, faça inclusão e tente novamente");
            return false;
        }
        return dal().VerificarSequenciaDeVendasComGtEcf(ObVO().Dt_FecDiario, Ds_Resultado);
    });
}

bool BOFecDiario::VerificarRecebimentos(QString& Ds_Resultado)
{
    return protegido("VerificarRecebimentos", [&] {
        // Each check is run into a variable of its own before the three are joined; a direct &&
        // would stop at the first False and hide the findings of the others.
        const bool troco = VerificarRecebimentosETroco(Ds_Resultado);
        const bool cupons = VerificarCupomSemRecebimento(Ds_Resultado);
        const bool recebimentos = VerificarRecebimentoSemCupom(Ds_Resultado);
        return troco && cupons && recebimentos;
    });
}

bool BOFecDiario::VerificarRecebimentosETroco(QString& Ds_Resultado)
{
    const char* membro = "VerificarRecebimentosETroco";
    return verificar(membro, Ds_Resultado, cr, [&](AchadosDoDia& achados) {
        // The query already picks the coupons that do not match, so each row is a finding and
        // nothing is compared here.
        for (db::Recordset rs = buscar(membro, [&] { return dal().Rs_RecebimentosETroco(ObVO().Dt_FecDiario, Ds_Resultado); });
             !rs.Eof(); rs.MoveNext()) {
            // A Null sum means that the coupon has no receipt row, which is worded differently
            // from a sum that is merely wrong.
            const Variant soma = rs.valor(QStringLiteral("SomaVl_Recebimento"));
            achados.anotar(divergenciaDeRecebimentos(rs) +
                           (soma.ehNull() ? QStringLiteral(" não foi lançado nenhum recebimento.\r")
                                          : QStringLiteral(" valor encontrado através da soma dos recebimentos:") +
                                                valor(soma.paraCurrency()) + QStringLiteral(".\r")));
        }
    });
}

bool BOFecDiario::VerificarCupomSemRecebimento(QString& Ds_Resultado)
{
    const char* membro = "VerificarCupomSemRecebimento";
    return verificar(membro, Ds_Resultado, cr, [&](AchadosDoDia& achados) {
        // Unlike the check of receipts and change, this query only supplies the sums; the
        // comparison is made below.
        for (db::Recordset rs = buscar(membro, [&] { return dal().Rs_SomaDeRecebimentoPorCupom(ObVO().Dt_FecDiario, Ds_Resultado); });
             !rs.Eof(); rs.MoveNext()) {
            const Variant soma = rs.valor(QStringLiteral("SomaDeVl_Recebimento"));
            const Currency total = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency();
            // Compared as money, so sums the engine adds in binary floating
            // point still match the coupon.
            const bool semRecebimento = soma.ehNull() && total > Currency();
            // A Null sum with a total of 9.50 is noted as 0,00, a Null sum with a total of 0 is
            // accepted, and a sum of 9.00 against 9.50 is noted. The conditional further down
            // spares a Null from being converted to money.
            if (semRecebimento || (!soma.ehNull() && soma.paraCurrency() != total))
                achados.anotar(divergenciaDeRecebimentos(rs) +
                               QStringLiteral(" valor encontrado através da soma dos recebimentos:") +
                               valor(semRecebimento ? Currency() : soma.paraCurrency()) + QStringLiteral(";"));
        }
    });
}

bool BOFecDiario::VerificarRecebimentoSemCupom(QString& Ds_Resultado)
{
    const char* membro = "VerificarRecebimentoSemCupom";
    // The separator is empty because each text brings its own line end.
    return verificar(membro, Ds_Resultado, QString(), [&](AchadosDoDia& achados) {
        for (db::Recordset rs = buscar(membro, [&] { return dal().Rs_RecebimentoSemCupom(ObVO().Dt_FecDiario, Ds_Resultado); });
             !rs.Eof(); rs.MoveNext())
            achados.anotar(QStringLiteral("Encontrado recebimento:") +
                           FormatoBR::numero(rs.valor(QStringLiteral("No_Recebimento")).paraDouble(), QStringLiteral("000,000")) +
                           QStringLiteral(" sem cupom\r"));
    });
}

// Lists the incoming invoices of the day that are not concluded. The query selects them, and one
// row is enough for False.
bool BOFecDiario::VerificarTodasEntradasForamConcluidas(QString& Ds_Resultado)
{
    const char* membro = "VerificarTodasEntradasForamConcluidas";
    return verificar(membro, Ds_Resultado, cr, [&](AchadosDoDia& achados) {
        for (db::Recordset rs = buscar(membro, [&] { return dal().Rs_TodasEntradasForamConcluidas(ObVO().Dt_FecDiario, Ds_Resultado); });
             !rs.Eof(); rs.MoveNext())
            achados.anotar(QStringLiteral("A nota fiscal de entrada número:") + rs.valor(QStringLiteral("No_Nota")).paraString() +
                           QStringLiteral(", fornecedor:") + rs.valor(QStringLiteral("Cd_Fornecedor")).paraString() +
                           QStringLiteral(" não foi concluída; "));
    });
}

// Lists the cash registers not yet checked, by employee and sequence number. Its findings are
// parted by a full CR LF, where the neighbouring checks use a single CR.
bool BOFecDiario::VerificarExisteCaixaNaoFechado(QString& Ds_Resultado)
{
    const char* membro = "VerificarExisteCaixaNaoFechado";
    return verificar(membro, Ds_Resultado, crlf, [&](AchadosDoDia& achados) {
        for (db::Recordset rs = buscar(membro, [&] { return dal().Rs_CaixaNaoFechado(ObVO().Dt_FecDiario, Ds_Resultado); });
             !rs.Eof(); rs.MoveNext())
            achados.anotar(QStringLiteral("Caixa do Funcionário:") + rs.valor(QStringLiteral("Cd_Funcionario")).paraString() +
                           QStringLiteral(", Sequencial:") + rs.valor(QStringLiteral("No_Sequencial")).paraString() +
                           QStringLiteral(" não foi conferido; "));
    });
}

bool BOFecDiario::IncluirFechamentoDiario(QString&)
{
    return naConexao("IncluirFechamentoDiario", [&] {
        // Writes the record as the caller filled it. The return value is not looked at, so a
        // refusal shows only as an error, and True means that none was raised.
        Salvar();
        return true;
    });
}

// ---- The day's fuel dispensings ----

namespace {
QString codigoDoAbastecimento(const db::Recordset& linha)
{
    // A row may come without a dispensing code; Null gives an empty text, so the finding is still
    // reported.
    const Variant codigo = linha.valor(QStringLiteral("Cd_Abastecimento"));
    return codigo.ehNull() ? QString()
                           : FormatoBR::numero(static_cast<double>(codigo.paraLong()), QStringLiteral("###,###,##0"));
}
QString litros(const db::Recordset& linha, const char* coluna)
{
    // Shows at least one decimal and at most three: 12.5 gives "12,5" and 12.345 gives "12,345".
    return FormatoBR::numero(linha.valor(QLatin1String(coluna)).paraDouble(), QStringLiteral("###,###,##0.0##"));
}
}  // namespace

// Runs the two data repairs first and then checks each nozzle's dispensings for gaps in their
// sequence, so the check already sees the repaired rows.
bool BOFecDiario::VerificarSequenciaDeAbastecimentos(QString& Ds_Resultado)
{
    const char* membro = "VerificarSequenciaDeAbastecimentos";
    return protegido(membro, [&] {
        abrirConexao(membro);
        db::Recordset bicos = dal().RsBicos();
        fecharConexao(membro);
        BOBomba bomba;
        bomba.setObBOSistema(ObBOSistema());
        abrirConexao(membro);
        // The second repair runs only if the first answered True. If either answers False the
        // method ends with False before a nozzle is checked, and adds no text of its own.
        const bool corrigidos =
            dal().CorrigeProblemaAbastecimentoZerado() && dal().CorrigeProblemaIntervaloNosAbastecimentosDigitados();
        fecharConexao(membro);
        if (!corrigidos)
            return false;
        bool emSequencia = true;
        for (; !bicos.Eof(); bicos.MoveNext()) {
            bomba.ObVO().Cd_PessoaUsuaria = bicos.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            // The code is held in one byte, so pump codes have to stay within 255.
            bomba.ObVO().Cd_Bomba = static_cast<uint8_t>(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong());
            abrirConexao(membro);
            // Loads the pump before the check, which works on the object's own record.
            bomba.Consultar(false);
            // A broken sequence is only remembered and the loop goes on, so that one call reports
            // on all nozzles.
            if (!bomba.VerificarSequenciaDeAbastecimentos(ObVO().Dt_FecDiario, Ds_Resultado))
                emSequencia = false;
            fecharConexao(membro);
        }
        return emSequencia;
    });
}

bool BOFecDiario::VerificarBaixaAbastecimentoDuplicidade(QString& Ds_Resultado)
{
    return naConexao("VerificarBaixaAbastecimentoDuplicidade", [&] {
        db::Recordset rs = dal().Rs_BaixaAbastecimentoDuplicidade(ObVO().Dt_FecDiario, Ds_Resultado);
        // The query finds the dispensings booked twice; the lambda only words one line for each.
        return AchadosDoDia::relatar(rs, Ds_Resultado, QStringLiteral("\r"), [](const db::Recordset& linha) {
            return QStringLiteral("O abastecimento :") + codigoDoAbastecimento(linha) +
                   QStringLiteral(" foi baixado em duplicidade, solicite orientação ao suporte técnico.");
        });
    });
}

bool BOFecDiario::VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(QString& Ds_Resultado)
{
    return naConexao("VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente", [&] {
        // Gets no date argument, unlike the queries of the checks before and after it.
        db::Recordset rs = dal().Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(Ds_Resultado);
        return AchadosDoDia::relatar(rs, Ds_Resultado, QStringLiteral("\r"), [](const db::Recordset& linha) {
            return QStringLiteral("Item de combustível sem abastecimento correspondente, abastecimento:") +
                   codigoDoAbastecimento(linha) + QStringLiteral(".");
        });
    });
}

bool BOFecDiario::VerificarQuantidadeBaixaEAbastecimento(QString& Ds_Resultado)
{
    return naConexao("VerificarQuantidadeBaixaEAbastecimento", [&] {
        // The mismatches are chosen by the query. The row must carry both quantities, as the line
        // shows the litres dispensed beside the litres booked.
        db::Recordset rs = dal().Rs_QuantidadeBaixaEAbastecimento(ObVO().Dt_FecDiario, Ds_Resultado);
        return AchadosDoDia::relatar(rs, Ds_Resultado, QStringLiteral("\r"), [](const db::Recordset& linha) {
            return QStringLiteral("Encontrado divergência baixa do abastecimento:") +
                   QString::number(linha.valor(QStringLiteral("Cd_Abastecimento")).paraLong()) +
                   QStringLiteral(", quantidade do abastecimento:") + litros(linha, "Qt_Litros") +
                   QStringLiteral(" quantidade baixado:") + litros(linha, "Qt_Unidade") + QStringLiteral(";");
        });
    });
}

// A printer that cannot have its map (warnings, a refused insert, a failing
// read) makes the answer False and lets the next printer have its own.
bool BOFecDiario::IncluirMapaResumoECF()
{
    db::Recordset impressoras;
    // The list has its own try block: without it there is no printer to go on with, so a failed
    // read answers False at once.
    try {
        impressoras = dal().Rs_SomaVendasCFAgrupadosPorECF();
    } catch (const Erro&) {
        return false;
    }
    BOMapaResumoECF mapa;
    mapa.setObBOSistema(ObBOSistema());
    bool todos = true;
    for (; !impressoras.Eof(); impressoras.MoveNext()) {
        try {
            VOMapaResumoECF& vo = mapa.ObVO();
            // One map object serves every printer; the reset keeps a printer from taking over
            // figures of the one before it.
            vo.Default();
            vo.Cd_PessoaUsuaria = sistema().ObVO().Cd_PessoaUsuaria;
            vo.No_Impressora = impressoras.valor(QStringLiteral("No_Impressora")).paraByte();
            vo.Dt_Movimento = ObVO().Dt_FecDiario;
            // A map already there is left as it is and counts as success, so calling this again
            // for the same day only adds those still missing.
            if (mapa.Existe())
                continue;
            // The figures must be gathered before Avisos judges the record, and the insert comes
            // only when there is no warning.
            mapa.ObterDadosMapaResumo();
            if (!mapa.Avisos(Tp_EdicaoOmitido).isEmpty()) {
                todos = false;
                continue;
            }
            mapa.Incluir();
        } catch (const Erro&) {
            todos = false;
        }
    }
    // Also True when the list has no printers.
    return todos;
}

bool BOFecDiario::TransferenciaAutomaticaEmbalagem(int32_t Cd_Produto, const Currency& Qt_Estoque)
{
    return naConexao("TransferenciaAutomaticaEmbalagem", [&] {
        BOProdutoTransferencia regra;
        regra.setObBOSistema(ObBOSistema());
        // A product without an automatic rule is no error: the answer is False and no transfer is
        // booked.
        if (!TransferenciaAutomaticaDeEmbalagem::lerRegraAutomatica(regra, ObVO().Cd_PessoaUsuaria, Cd_Produto))
            return false;
        // The number of packages follows from the stock passed in and the multiplication factor of
        // the rule just read, so the rule has to be loaded first.
        const double pacotes =
            TransferenciaAutomaticaDeEmbalagem::pacotesParaCobrir(Qt_Estoque, regra.ObVO().Qt_FatorMultiplicacao);
        TransferenciaAutomaticaDeEmbalagem::incluirTransferencia(sistema(), regra.ObVO(), pacotes,
                                                                 Relogio::atual().agoraEmSegundos(), true);
        return true;
    });
}

// Ds_Resultado is left alone: every step books or raises.
bool BOFecDiario::ApurarResultado(QString&)
{
    // A temporary object does the work on this object's system and data layer; it holds references
    // to them and ends with the call.
    return ApuracaoDoResultado(sistema(), dal()).ApurarResultado();
}

db::Recordset BOFecDiario::Rs_SomaResultado()
{
    return naConexao("Rs_SomaResultado", [&] { return dal().Rs_SomaResultado(); });
}

// ---- repairs of the items without a ledger entry ----

bool BOFecDiario::VerificarItemNotaSaidaSemCardex(QString&)
{
    // Lives outside the lambdas that capture it by reference; they are used only until
    // repararSemCardex returns, so the capture stays valid.
    BOItemNotaSaida item;
    item.setObBOSistema(ObBOSistema());
    return repararSemCardex(
        "VerificarItemNotaSaidaSemCardex", &DALFecDiario::RsItemNotaSaidaSemCardex,
        {QStringLiteral("Cd_Produto"), QStringLiteral("Dt_Emissao"), QStringLiteral("Qt_Unidade"),
         QStringLiteral("Vl_UnitVenda"), SaidaVendas, false, false,
         [](const db::Recordset& linha) {
             // The document name of the new entry: the invoice number alone, where the other two
             // repairs add a second number.
             return QStringLiteral("NF")
                    + FormatoBR::numero(linha.valor(QStringLiteral("No_Nota")).paraDouble(), QStringLiteral("000,000"));
         },
         [&](const db::Recordset& linha, int32_t Cd_LancamentoCardex) {
             VOItemNotaSaida& vo = item.ObVO();
             vo.Default();
             vo.Cd_PessoaUsuaria = linha.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
             vo.setCd_TipoNF(static_cast<uint8_t>(linha.valor(QStringLiteral("Cd_TipoNF")).paraLong()));
             vo.No_Nota = linha.valor(QStringLiteral("No_Nota")).paraLong();
             vo.No_Item = static_cast<uint8_t>(linha.valor(QStringLiteral("No_Item")).paraLong());
             // Reads the whole item by its key, so that Alterar writes its stored values back and
             // not the defaults.
             item.Consultar(false);
             // Set after the read, which would otherwise replace the new link with the stored one.
             vo.Cd_LancamentoCardex = Cd_LancamentoCardex;
             item.Alterar(false);
         }});
}

bool BOFecDiario::VerificarItemNotaEntradaSemCardex(QString&)
{
    // The same repair for incoming invoices, with other column names: the date is that of
    // delivery, the price is the final unit price and the entry is a purchase.
    BOItemNotaEntrada item;
    item.setObBOSistema(ObBOSistema());
    return repararSemCardex(
        "VerificarItemNotaEntradaSemCardex", &DALFecDiario::RsItemNotaEntradaSemCardex,
        {QStringLiteral("Cd_ProdutoItem"), QStringLiteral("Dt_Entrega"), QStringLiteral("Qt_UnidadeItem"),
         QStringLiteral("Vl_UnitFinal"), EntradaCompras, true, false,
         [](const db::Recordset& linha) {
             // Invoice 1234, item 2 gives "NF-1234-2", so two items of one invoice have different
             // document names.
             return QStringLiteral("NF-%1-%2")
                 .arg(linha.valor(QStringLiteral("No_Nota")).paraLong())
                 .arg(linha.valor(QStringLiteral("No_Item")).paraLong());
         },
         [&](const db::Recordset& linha, int32_t Cd_LancamentoCardex) {
             // The item's rewrite of its entry dates and names it by the
             // invoice, which its row does not carry.
             VOItemNotaEntrada& vo = item.ObVO();
             vo.Default();
             vo.Cd_PessoaUsuaria = linha.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
             // The item is addressed by entry number and item number; the invoice number below is
             // not a part that the outgoing repair would treat differently, but data for the
             // entry's name.
             vo.No_Entrada = linha.valor(QStringLiteral("No_Entrada")).paraLong();
             vo.No_Item = linha.valor(QStringLiteral("No_Item")).paraLong();
             vo.No_Nota = linha.valor(QStringLiteral("No_Nota")).paraLong();
             vo.Dt_Entrega = linha.valor(QStringLiteral("Dt_Entrega")).paraData();
             item.Consultar(false);
             vo.Cd_LancamentoCardex = Cd_LancamentoCardex;
             item.Alterar(false);
         }});
}

bool BOFecDiario::VerificarItemCupomFiscalSemCardex(QString&)
{
    BOItemCupomFiscal item;
    item.setObBOSistema(ObBOSistema());
    // The same value goes to both the read and the write of the item, so the two treat the sale
    // type alike.
    const auto semTipoDeVenda = static_cast<Tp_VendaEnum>(0);
    return repararSemCardex(
        "VerificarItemCupomFiscalSemCardex", &DALFecDiario::RsItemCupomFiscalSemCardex,
        {QStringLiteral("Cd_Produto"), QStringLiteral("Dt_Emissao"), QStringLiteral("Qt_Unidade"),
         QStringLiteral("Vl_UnitVenda"), SaidaVendas, false, true,
         [](const db::Recordset& linha) {
             // Printer first, then coupon: coupon 1234 of printer 2 gives "CF-2-1234". Coupon
             // numbers alone could repeat between printers.
             return QStringLiteral("CF-%1-%2")
                 .arg(linha.valor(QStringLiteral("No_Impressora")).paraLong())
                 .arg(linha.valor(QStringLiteral("No_CupomFiscal")).paraLong());
         },
         [&](const db::Recordset& linha, int32_t Cd_LancamentoCardex) {
             // A reset record: a column the row leaves Null must not keep
             // the previous item's value.
             VOItemCupomFiscal& vo = item.ObVO();
             vo.Default();
             vo.Cd_PessoaUsuaria = linha.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
             vo.No_Impressora = static_cast<uint8_t>(linha.valor(QStringLiteral("No_Impressora")).paraLong());
             vo.No_CupomFiscal = linha.valor(QStringLiteral("No_CupomFiscal")).paraLong();
             vo.Dt_Emissao = linha.valor(QStringLiteral("Dt_Emissao")).paraData();
             vo.No_Item = static_cast<uint8_t>(linha.valor(QStringLiteral("No_Item")).paraLong());
             item.Consultar(semTipoDeVenda, false);
             vo.Cd_LancamentoCardex = Cd_LancamentoCardex;
             // The item's rewrite of its entry starts from the entry as the
             // ledger wrote it, running stock and averages included.
             item.ObBOCardex();
             // Comes last, since it needs both the new link and the ledger entry loaded just
             // above.
             item.Alterar(semTipoDeVenda, false, true, false);
         }});
}

// The frame of the three repairs. The caller gives the query as a pointer to a data-layer member
// and describes in especie the columns, the entry type, the document name and how the item gets
// its link; fetching and booking are the same for all.
bool BOFecDiario::repararSemCardex(const char* membro, db::Recordset (DALFecDiario::*consulta)(const QDateTime&),
                                   const ReparoSemCardex::Especie& especie)
{
    return protegido(membro, [&] {
        ReparoSemCardex reparo(sistema(), QStringLiteral("BOFecDiario.") + QLatin1String(membro));
        // The query is run for the record's day, and its rows are walked after the connection is
        // closed again.
        db::Recordset itens = buscar(membro, [&] { return (dal().*consulta)(ObVO().Dt_FecDiario); });
        // Gives no answer of its own: the method returns True after it, also for a day without
        // such items, and a failure shows as an error.
        reparo.reparar(itens, especie);
        return true;
    });
}
