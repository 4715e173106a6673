/*
 * Writes an invoice's products and coupons as Windows-1252 text lines to the device named by a
 * setting. The entry call opens the output, loads the items, then repeats header, items, coupons
 * and footer for each page until two counters show nothing left. These sections share one line
 * buffer, sent out when a field asks for another line, so fields must be placed top to bottom and
 * left to right. Items and coupons resume on the next page where the counters stopped.
 */
#include "RLNotaSaida3.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOItemNotaSaida.h"
#include "BOItensNotaSaida.h"
#include "BOLogradouro.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOUF.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "NotaSaidaNoFormulario.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QFile>
#include <array>

namespace {

const char* const Classe = "RLNotaSaida3";
const char* const Membro = "ImprimirNotaDestinadaCliente";
const QString Moeda = QStringLiteral("###,###,##0.00");
constexpr int16_t UltimaLinhaDeItens = 36;

QString aEsquerda(const QString& t, int largura) { return NotaSaidaNoFormulario::aEsquerda(t, largura); }
QString aDireita(const QString& t, int largura) { return NotaSaidaNoFormulario::aDireita(t, largura); }

int32_t produtos(BONotaSaida& nota)
{
    return nota.ObBOItensNotaSaidaSomenteProdutos().Count();
}

}  // namespace

RLNotaSaida3::RLNotaSaida3() : RelatorioBase(QString::fromLatin1(Classe))
{
}

RLNotaSaida3::~RLNotaSaida3() = default;

QString RLNotaSaida3::ComandoImpressora(int numero)
{
    const auto esc = [](char c) { return QString(QChar(27)) + QLatin1Char(c); };
    switch (numero) {
    case 1: return esc('@');
    case 11: return esc('\x0F');
    case 10: return esc('0');
    case 7: return esc('\x0C');
    default: return {};
    }
}

// A column has meaning only within its line, so a change of line puts it back to 0.
void RLNotaSaida3::setLinhaAtual(int16_t linha)
{
    if (linha != m_linhaAtual)
        m_colunaAtual = 0;
    m_linhaAtual = linha;
}

// Bypasses the line buffer and moves neither the current line nor the column; callers keep those
// in step. A short write is raised.
void RLNotaSaida3::escreverLinha(const QString& texto)
{
    const QByteArray bytes = Cp1252::codificarComSubstituicao(texto) + "\r\n";
    if (m_saida->write(bytes) != bytes.size())
        throw Erro::doRuntime(ErroNumero::AcessoAoCaminho, m_saida->fileName());
}

// Lines are never rewound: a line above the current one starts the next
// line of the stream. Whatever fails here loses the field, not the run.
void RLNotaSaida3::ImprimirNaPosicao(int32_t coluna, int32_t linha, const QString& texto)
{
    try {
        // Same line: pad from the end of the last field to the wanted column. A six-character code
        // at column 0 leaves the column at 6, so a field at column 8 gets two spaces. A field
        // starting before that end is joined on without padding; nothing is overwritten.
        if (linha == m_linhaAtual) {
            m_textoLinha += QString(std::max(0, coluna - m_colunaAtual), QLatin1Char(' ')) + texto;
        } else {
            escreverLinha(m_textoLinha);
            for (int32_t vazia = m_linhaAtual + 1; vazia < linha; ++vazia) {
                escreverLinha(QString());
                setLinhaAtual(static_cast<int16_t>(m_linhaAtual + 1));
            }
            m_textoLinha = QString(std::max(0, coluna), QLatin1Char(' ')) + texto;
            setLinhaAtual(static_cast<int16_t>(linha));
        }
        m_colunaAtual = static_cast<int16_t>(coluna + texto.size());
    } catch (...) {
    }
}

bool RLNotaSaida3::ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida)
{
    const FormularioPreImpresso f(Classe, 0, 0);
    bool cancelado = false;
    try {
        f.passo(Membro, [&] {
            f.passo(Membro, [&] { NotaSaidaNoFormulario::recusarSeCancelada(ObBONotaSaida); });
            const VOSistema& cfg = ObBOSistema().ObVO();
            // Only the part before the first space names the device. An empty setting leaves QFile
            // without a name, so the open below fails and raises.
            const QString porta = cfg.Nm_ImpressoraNF.section(QLatin1Char(' '), 0, 0);
            m_saida = std::make_unique<QFile>(porta.isEmpty() ? QString() : Caminhos::doWindows(porta));
            if (!m_saida->open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw Erro::doRuntime(ErroNumero::CaminhoNaoEncontrado, porta);
            const QString rotulo = QStringLiteral("RLNotaSaida3.ImprimirNotaDestinadaCliente");
            ObBOSistema().AbrirConexao(rotulo);
            ObBONotaSaida.ConsultarItens(TodosItens);
            ObBOSistema().FecharConexao(rotulo);
            const long cupons = ObBONotaSaida.ConsultarCupons().RecordCount();
            int16_t pagina = 0;
            int16_t itensImpressos = 0;
            int16_t cuponsImpressos = 0;
            // With neither products nor coupons the loop never runs, and the result is still true.
            const auto falta = [&] { return itensImpressos < produtos(ObBONotaSaida) || cuponsImpressos < cupons; };
            while (falta()) {
                // Asked before each page. The return leaves only this lambda, so the flag carries
                // the refusal to the result; earlier pages stay written.
                if (cfg.Ic_SolicitarInsercaoDePapelImpressoraNF && !FormularioPreImpresso::papelPosicionado()) {
                    cancelado = true;
                    return;
                }
                ++pagina;
                escreverLinha(ComandoImpressora(1) + ComandoImpressora(11) + ComandoImpressora(10));
                setLinhaAtual(0);
                m_colunaAtual = 0;
                f.passo(Membro, [&] { Cabecalho(ObBONotaSaida); });
                int16_t linha = 16;
                f.passo(Membro, [&] { Itens(ObBONotaSaida, itensImpressos, linha); });
                f.passo(Membro, [&] { Cupons(ObBONotaSaida, cuponsImpressos, linha); });
                // Taken after both counters have moved, because the footer prints the totals only
                // when no page follows.
                const bool continua = falta();
                f.passo(Membro, [&] { Rodape(ObBONotaSaida, pagina, continua); });
            }
        });
    } catch (...) {
        m_saida.reset();
        throw;
    }
    m_saida.reset();
    return !cancelado;
}

void RLNotaSaida3::Cabecalho(BONotaSaida& nota)
{
    const VONotaSaida& vo = nota.ObVO();
    BOPessoa& pessoa = nota.ObBOPessoa();
    const VOPessoa& p = pessoa.ObVO();
    BOLogradouro& rua = pessoa.ObBOLogradouro();
    BOCidade& cidade = rua.ObBOCidade();
    const QString numero = FormatoBR::numero(double(vo.No_Nota), QStringLiteral("000,000"));
    const QString emissao = FormatoBR::data(vo.Dt_Emissao, QStringLiteral("dd/mm/yy"));
    ImprimirNaPosicao(67, 0, QStringLiteral("X"));
    ImprimirNaPosicao(91, 0, numero);
    ImprimirNaPosicao(107, 0, numero);
    ImprimirNaPosicao(0, 5, NotaSaidaNoFormulario::textoDaOperacao(vo.Cd_Operacao));
    ImprimirNaPosicao(24, 5, vo.Cd_Cfop);
    ImprimirNaPosicao(0, 8, p.Nm_Pessoa);
    ImprimirNaPosicao(58, 8, QString::number(p.Cd_Pessoa));
    ImprimirNaPosicao(65, 8, p.Cd_CgcCpf);
    ImprimirNaPosicao(90, 8, emissao);
    ImprimirNaPosicao(0, 10, NotaSaidaNoFormulario::endereco(pessoa));
    ImprimirNaPosicao(40, 10, pessoa.ObBOBairro().ObVO().Nm_Bairro);
    ImprimirNaPosicao(76, 10, p.Cd_Ep);
    ImprimirNaPosicao(90, 10, emissao);
    ImprimirNaPosicao(0, 12, cidade.ObVO().Nm_Cidade);
    ImprimirNaPosicao(33, 12, p.Cd_Telefone.left(18));
    ImprimirNaPosicao(60, 12, cidade.ObBOUF().ObVO().Ds_SiglaUF);
    if (p.No_TipoPessoa == Tp_PessoaJuridica)
        ImprimirNaPosicao(65, 12, p.Cd_IEstRg);
    ImprimirNaPosicao(90, 12, vo.Hr_Emissao);
}

// Walks the list from its start on each page and passes over the first itensImpressos products.
// With 25 products the first page prints 21 and leaves linha at 37; the second passes over 21,
// prints 4 and leaves linha at 20.
void RLNotaSaida3::Itens(BONotaSaida& nota, int16_t& itensImpressos, int16_t& linha)
{
    nota.ConsultarItens(TodosItens);
    BOItensNotaSaida& itens = nota.ObBOItensNotaSaidaSomenteProdutos();
    const int32_t total = itens.Count();
    int32_t numero = 0;
    for (const auto& [chave, item] : itens) {
        ++numero;
        if (itensImpressos == total)
            break;
        if (numero > itensImpressos) {
            item->setObBOSistema(&ObBOSistema());
            const VOItemNotaSaida& i = item->ObVO();
            const VOProduto& produto = item->ObBOProduto().ObVO();
            const QString quantidade = FormatoBR::numero(i.Qt_Unidade, QStringLiteral("########0.0##"));
            ImprimirNaPosicao(0, linha, FormatoBR::numero(double(i.Cd_Produto()), QStringLiteral("000000")));
            ImprimirNaPosicao(8, linha, aEsquerda(produto.Nm_Produto, 43));
            ImprimirNaPosicao(54, linha, aEsquerda(i.Cd_CfopItem, 4));
            ImprimirNaPosicao(60, linha, aEsquerda(i.No_SitTributaria, 3));
            ImprimirNaPosicao(64, linha, aEsquerda(produto.Cd_Unidade, 2));
            // Seven characters from column 66 end at 73, short of the price at 75. A longer
            // quantity is printed whole rather than fitted to the width.
            ImprimirNaPosicao(66, linha, quantidade.size() > 7 ? quantidade : aDireita(quantidade, 7));
            ImprimirNaPosicao(75, linha, aDireita(FormatoBR::numero(i.Vl_UnitVenda, QStringLiteral("###,###,##0.000")), 9));
            ImprimirNaPosicao(86, linha, aDireita(FormatoBR::numero(i.Vl_UnitVenda.paraDouble() * i.Qt_Unidade,
                                                                     QStringLiteral("###,###,###.00")),
                                                  10));
            ImprimirNaPosicao(97, linha, aDireita(FormatoBR::numero(double(i.Tx_Icms), QStringLiteral("00.00")), 5));
            ++linha;
            ++itensImpressos;
        }
        if (linha > UltimaLinhaDeItens)
            break;
    }
}

// A line holds what fits in 100 characters before its separator: thirteen
// six-digit numbers.
void RLNotaSaida3::Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha)
{
    // The query runs again on each page, so coupons already printed are stepped over; this relies
    // on an unchanged order.
    db::Recordset rs = nota.ConsultarCupons();
    for (int pular = 0; pular < cuponsImpressos && !rs.Eof(); ++pular)
        rs.MoveNext();
    // Leaves one blank line after the items. Nineteen items put linha at 35, so one coupon line
    // fits, on 36; after twenty or more the coupons wait for the next page.
    ++linha;
    QString pendente;
    int16_t naLinha = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (linha > UltimaLinhaDeItens)
            return;
        const QString numero = FormatoBR::numero(rs.valor(QStringLiteral("No_CupomFiscal")).paraDouble(), QStringLiteral("000000"));
        // Twelve numbers take 12 × 6 + 11 × 2 = 94 characters, and 94 + 6 = 100 still passes, so a
        // thirteenth is added. The fourteenth finds 102 + 6 = 108 and sends the line out.
        if ((pendente + numero).size() > 100) {
            ImprimirNaPosicao(0, linha, pendente);
            // Counted only once the line is placed. The number in hand is not included, so if the
            // page is now full it comes first on the next one.
            cuponsImpressos = static_cast<int16_t>(cuponsImpressos + naLinha);
            pendente.clear();
            naLinha = 0;
            ++linha;
            if (linha > UltimaLinhaDeItens)
                return;
        }
        if (!pendente.isEmpty())
            pendente += QStringLiteral(", ");
        pendente += numero;
        ++naLinha;
    }
    // Places the last line. With no coupon left the text is empty but still moves the current line
    // to linha: 38 after a full page of items, which Rodape checks for.
    ImprimirNaPosicao(0, linha, pendente);
    cuponsImpressos = static_cast<int16_t>(cuponsImpressos + naLinha);
    ++linha;
}

void RLNotaSaida3::Rodape(BONotaSaida& nota, int16_t pagina, bool continua)
{
    VONotaSaida& vo = nota.ObVO();
    const bool comLinha38 = pagina > 1 || !vo.Nm_Observacao.trimmed().isEmpty() || !vo.Nm_IdCliente.trimmed().isEmpty();
    if (comLinha38) {
        QString texto;
        if (!vo.Nm_IdCliente.trimmed().isEmpty())
            texto += vo.Nm_IdCliente.trimmed() + QLatin1Char('.');
        if (!vo.Nm_Observacao.trimmed().isEmpty())
            texto += vo.Nm_Observacao.trimmed() + QLatin1Char('.');
        if (pagina > 1)
            texto += QStringLiteral("FOLHA ") + QStringLiteral("%1").arg(pagina, 2, 10, QLatin1Char('0')) +
                     (continua ? QStringLiteral(" CONTINUA") : QString());
        ImprimirNaPosicao(0, 38, texto);
    }
    struct Total {
        int coluna;
        int largura;
    };
    const Total colunas[] = {{0, 16}, {17, 16}, {35, 17}, {53, 17}, {74, 25}};
    // On a page that continues, asterisks take the place of the five amounts, right-aligned in the
    // same columns.
    const auto totais = [&](int linha, const std::array<Currency, 5>& valores) {
        for (size_t k = 0; k < 5; ++k)
            ImprimirNaPosicao(colunas[k].coluna, linha,
                              aDireita(continua ? QStringLiteral("**********") : FormatoBR::numero(valores[k], Moeda),
                                       colunas[k].largura));
    };
    // Only the last page gets this text, and only there is the outcome recorded, whether or not
    // the text was printed.
    if (!continua) {
        const bool destacar = NotaSaidaNoFormulario::destacarIcmsST(nota);
        if (destacar)
            // Past line 37 already (a full page of items): below the mark line.
            ImprimirNaPosicao(0, comLinha38 || m_linhaAtual > 37 ? 39 : 37,
                              QStringLiteral("BASE CALCULO ICMS ST=") +
                                  FormatoBR::numero(vo.Vl_BaseCalculoIcmsStAnterior, Moeda) + QStringLiteral(" - ") +
                                  QStringLiteral("VALOR ICMS ST=") + FormatoBR::numero(vo.Vl_IcmsStAnterior, Moeda) +
                                  QLatin1Char('.'));
        NotaSaidaNoFormulario::gravarDestacado(ObBOSistema(), nota,
                                               destacar ? FoiDestacadoIcmsST : NaoFoiDestacadoIcmsST,
                                               QStringLiteral("RLNotaSaida3.Rodape"));
    }
    totais(42, {vo.Vl_BasCalIcms, vo.Vl_Icms, vo.Vl_BasCalIcmsST, vo.Vl_IcmsST, vo.Vl_TotProd});
    totais(44, {vo.Vl_Frete, Currency(), vo.Vl_OutrasDespesas, vo.Vl_IPI, vo.Vl_TotalLiquido});
    ImprimirNaPosicao(0, 47, aDireita(QStringLiteral("2"), 64));
    ImprimirNaPosicao(9, 55, vo.Cd_Veiculo);
    ImprimirNaPosicao(20, 55, FormatoBR::numero(double(vo.No_Km), QStringLiteral("###,###,##0")));
    ImprimirNaPosicao(37, 55, NotaSaidaNoFormulario::ajustado(FormatoBR::data(vo.Dt_Vencimento, QStringLiteral("dd/mm/yy")), 10, 2));
    ImprimirNaPosicao(0, 56, ComandoImpressora(7));
    ImprimirNaPosicao(0, 57, QString());
}
