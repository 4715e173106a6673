/*
 * Bills and prints one month of a station by separate routes and compares what each sent to the
 * printers. The business objects and the back office's reprint command print through the surface
 * that Banco installs, which keeps a journal of its calls; aMao prints the same invoices and slips
 * straight from SQL with Folhas, which writes its own journal in the same words. The constructor
 * prepares the database and listar fixes the numbers to print, in the order the plain queries also
 * use. pelosObjetos has to run before notasIguais, because it records how many of its journal
 * lines belong to invoices. notasIguais sets the screens against the business objects, and
 * concordam sets the business objects against the plain loop.
 */
#include "ImpressaoDoMes.h"

#include "BOContaAReceber.h"
#include "BONotaSaida.h"
#include "Connection.h"
#include "BancoNaVersao.h"
#include "Data.h"
#include "FormatoBR.h"
#include "FormularioPreImpresso.h"
#include "GravacaoOndeFalta.h"
#include "NotaSaidaNoFormulario.h"
#include "PostoComCaixa.h"
#include "RLBoletaPreImpressa.h"
#include "RLNotaSaida1.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "RLNotaSaidaPreImpressa.h"
#include "Recordset.h"
#include "SuperficieEmPdf.h"
#include "VOContaAReceber.h"
#include "VONotaSaida.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PostoDoMes.h"
#include "RelatoriosDeBancada.h"
#include "RetaguardaPorTeclas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

const int dias = Escala::de(30, 2);
const QDate primeiroDia(2024, 4, 1);
const QString Moeda = QStringLiteral("###,###,##0.00");
// Positions count here: Folhas starts on the first printer, invoices go to the second and slips to
// the third. Banco sets the names in lower case while the plain loop writes them as listed, so the
// journals agree only if the surface writes the listed spelling.
const QStringList impressoras{QStringLiteral("Laser"), QStringLiteral("NOTAS"), QStringLiteral("BOLETAS")};
// The font, its size and the top margin are shared by configurarImpressoras and the plain loop. A
// value changed on one side alone would move the coordinates or the font lines and make the
// journals part.
const QString fonte = QStringLiteral("Liberation Mono");
constexpr int tamanho = 10;
constexpr int margemTopo = 5;

using N = NotaSaidaNoFormulario;

db::Recordset ler(db::Connection& c, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
    return rs;
}

// A column as the value objects take it: empty, 0 or no amount for Null.
QString texto(const Variant& v)
{
    return v.ehNull() ? QString() : v.paraString();
}
double numero(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}
Currency moeda(const Variant& v)
{
    return v.ehNull() ? Currency() : v.paraCurrency();
}
QDateTime data(const Variant& v)
{
    return v.ehNull() ? Data::zero() : v.paraData();
}

}  // namespace

// The station's month billed, its registers completed for the forms, its
// billing's rows as printed once before.
struct ImpressaoDoMes::Banco : BancoDeRelatorios {
    // The surface writes its PDFs into the folder of the base's viewer, which exists by now
    // because a base is built before the members. Its address is handed out in comecar, so a Banco
    // has to stay where it was built; ImpressaoDoMes holds it by unique_ptr.
    SuperficieEmPdf superficie{impressoras, visualizador.pasta.path()};

    Banco()
    {
        const auto aberta = colchete();
        db::Connection& c = aberta->conexao();
        TamanhoDoPosto posto;
        posto.notasFiscais = true;
        TamanhoDoCaixa caixa;
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa estacao(c, 1, posto, caixa);
        estacao.cadastrar();
        estacao.escreverDias(primeiroDia, dias);
        // Comes after the days are written because its updates have no filter by date and must
        // reach the rows the station has just created, such as the people and goods.
        ImpressaoDoMes::prepararNoPosto(c);
        comecar();
    }

    explicit Banco(const PostoDoMes& posto)
        : BancoDeRelatorios([&](const teste::BancoDeTeste& banco) { teste::copiarBanco(posto.banco(), banco); })
    {
        // prepararNoPosto isn't run on this path: the copy is printed with the registers the given
        // station already has, so a station meant for these forms needs them completed beforehand.
        comecar();
    }

    // The receivables' interest set and the invoices printed before: a
    // reprint stores nothing.
    void comecar()
    {
        {
            const auto aberta = colchete();
            for (const char* sql :
                 {"UPDATE ContaAReceber SET Tx_Mora = 3", "UPDATE NotaSaida SET Ic_DestacadoIcmsST = 1"})
                aberta->conexao().Execute(QString::fromLatin1(sql));
            // The company is read after the updates and inside the same bracket; the braces then
            // close the bracket before the printers are set up.
            empresa->Consultar();
        }
        configurarImpressoras(sistema.ObVO());
        SuperficieDeImpressao::instalar(&superficie);
    }

    // Static so that pelasTelas can apply the same settings to the system object the screens use,
    // as well as to the one the business objects use here.
    static void configurarImpressoras(VOSistema& vo)
    {
        vo.Nm_ImpressoraNF = QStringLiteral("notas");
        vo.Nm_FonteImpressoraNF = fonte;
        vo.Qt_TamanhoFonteImpressoraNF = tamanho;
        vo.Qt_MargemTopoNF = margemTopo;
        vo.Qt_MargemEsquerdaNF = 0;
        vo.Nm_ImpressoraBoleta = QStringLiteral("boletas");
        vo.Nm_FonteImpressoraBoleta = fonte;
        vo.Qt_TamanhoFonteImpressoraBoleta = tamanho;
        vo.Qt_MargemTopoBoleta = margemTopo;
        vo.Qt_MargemEsquerdaBoleta = 0;
        vo.Ic_SolicitarInsercaoDePapelImpressoraNF = false;
    }

};

namespace {

// The plain loop's printer: the current one by name, the font, a PDF file
// per job drawn in twips, and the journal of every call in the surface's
// words.
class Folhas {
public:
    explicit Folhas(const QString& pasta) : m_pasta(pasta) {}

    QStringList diario;

    void escolher(const QString& nome)
    {
        m_atual = nome;
        diario << QStringLiteral("impressora ") + nome;
    }
    const QString& atual() const { return m_atual; }
    // The PDF is drawn at 1440 dots per inch, so one pixel is one twip and a point is 20 of them:
    // size 10 becomes 200 pixels, which is 10/72 of an inch. The journal gets the font line twice
    // for each call, and since journals are compared line by line both are needed.
    void definirFonte()
    {
        m_fonte = QFont(fonte);
        m_fonte.setPixelSize(tamanho * 20);
        for (int i = 0; i < 2; ++i)
            diario << QStringLiteral("fonte %1 %2").arg(fonte, QString::number(tamanho));
    }
    // Measured with the 200-pixel font, so the result is in twips, the unit the drawing uses.
    // definirFonte has to come first, or the width is that of a default font.
    double largura(const QString& t) const { return QFontMetricsF(m_fonte).horizontalAdvance(t); }
    void imprimir(int esquerda, int topo, const QString& t)
    {
        const int x = FormularioPreImpresso::twips(esquerda, 0);
        // The top margin enters y alone; the left one is 0, as in configurarImpressoras.
        const int y = FormularioPreImpresso::twips(topo, margemTopo);
        // The file is opened by the first text of a job, so choosing a printer or a font without
        // printing leaves no PDF behind.
        if (!m_pdf)
            abrir();
        m_pintor.setFont(m_fonte);
        // drawText takes the baseline while the form gives the top of the text, so the ascent is
        // added for drawing. The journal keeps the plain top.
        m_pintor.drawText(QPointF(x, y + QFontMetricsF(m_fonte).ascent()), t);
        diario << QStringLiteral("texto %1 %2 %3").arg(x).arg(y).arg(t);
    }
    // Only a journal line: a plain job holds one sheet, so the PDF itself needs no page break.
    void pagina() { diario << QStringLiteral("pagina"); }
    void fim()
    {
        // The painter must end before its device is destroyed. Resetting the writer also makes the
        // next imprimir open a new file, so each call of fim closes one job.
        m_pintor.end();
        m_pdf.reset();
        diario << QStringLiteral("fim");
    }

private:
    void abrir()
    {
        m_pdf = std::make_unique<QPdfWriter>(QDir(m_pasta).filePath(QStringLiteral("folha-%1.pdf").arg(++m_folhas)));
        // 1440 dots per inch makes device units equal to twips, so the coordinates from
        // FormularioPreImpresso go to the painter unscaled. The page layout has no margins, which
        // leaves the origin at the corner of the sheet.
        m_pdf->setResolution(1440);
        m_pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        m_pintor.begin(m_pdf.get());
    }

    QString m_pasta;
    QString m_atual = impressoras.first();
    QFont m_fonte;
    std::unique_ptr<QPdfWriter> m_pdf;
    // Declared after the writer so that it is destroyed before it; a painter must not outlive the
    // device it draws on.
    QPainter m_pintor;
    int m_folhas = 0;
};

// The form's rows, read once: each field's left and top, the item area, the
// observation line, the paper's width and where the stub goes.
struct Formulario {
    // Maps a field's name to its left and top. Looking up a name the form lacks gives the pair 0,
    // 0, so such a field would print in the top left corner.
    QHash<QString, std::pair<int, int>> campos;
    // The lines are on the same scale as the tops of the fields. The stub is a choice and not a
    // distance: with 1 the second invoice number prints in the header, with 2 after the totals,
    // and with other values it isn't printed.
    int primeiroItem = 0, ultimoItem = 0, observacao = 0, canhoto = 0;
    double larguraDoPapel = 0;

    explicit Formulario(db::Connection& c)
    {
        for (db::Recordset rs = ler(c, QStringLiteral("SELECT Nm_Campo, Qt_DistanciaEsquerdaEmMilimetro AS x, "
                                                       "Qt_DistanciaTopoEmMilimetro AS y FROM LayOutCamposNotaFiscalSaida "
                                                       "WHERE Cd_PessoaUsuaria = 1"));
             !rs.Eof(); rs.MoveNext())
            campos[rs.valor(QStringLiteral("Nm_Campo")).paraString()] = {int(rs.valor(QStringLiteral("x")).paraLong()),
                                                                         int(rs.valor(QStringLiteral("y")).paraLong())};
        db::Recordset f = ler(c, QStringLiteral("SELECT * FROM LayOutNotaFiscalSaida WHERE Cd_PessoaUsuaria = 1"));
        primeiroItem = int(numero(f.valor(QStringLiteral("Qt_DistanciaDoTopoPrimeiroItem"))));
        ultimoItem = int(numero(f.valor(QStringLiteral("Qt_DistanciaDoTopoUltimoItem"))));
        observacao = int(numero(f.valor(QStringLiteral("Qt_DistanciaDoTopoLinhaObservacao"))));
        canhoto = int(numero(f.valor(QStringLiteral("No_LocalNFCanhoto"))));
        larguraDoPapel = numero(f.valor(QStringLiteral("Qt_LarguraPapel")));
    }
};

// An invoice's header, recipient and totals as one row of the month's query.
const QString notasDoMes = QStringLiteral(
    "SELECT N.*, P.Nm_Pessoa, P.Cd_CgcCpf, P.Cd_Ep, P.Cd_Telefone, P.No_TipoPessoa, P.Cd_IEstRg, P.No_Imovel,"
    " P.Ds_Complemento, T.Ds_AbreviadoTipoLogradouro, L.Nm_Logradouro, B.Nm_Bairro, C.Nm_Cidade, U.Ds_SiglaUF"
    " FROM NotaSaida N INNER JOIN Pessoa P ON N.Cd_Pessoa = P.Cd_Pessoa"
    " LEFT JOIN Logradouro L ON P.Cd_Logradouro = L.Cd_Logradouro"
    " LEFT JOIN TipoLogradouro T ON L.Cd_TipoLogradouro = T.Cd_TipoLogradouro"
    " LEFT JOIN Bairro B ON P.Cd_Bairro = B.Cd_Bairro LEFT JOIN Cidade C ON L.Cd_Cidade = C.Cd_Cidade"
    " LEFT JOIN UF U ON C.Cd_UF = U.Cd_UF WHERE N.Cd_PessoaUsuaria = 1 ORDER BY N.No_Nota");

// An invoice's goods in item order, then its coupons in number order.
QString itensECupons(const db::Recordset& nota)
{
    const QString numeroDaNota = texto(nota.valor(QStringLiteral("No_Nota")));
    const QString conta = texto(nota.valor(QStringLiteral("Cd_ContaAReceber")));
    return QStringLiteral(
               "SELECT 0 AS Parte, I.No_Item AS Ordem, I.Cd_Produto, P.Nm_Produto, I.Cd_CfopItem, I.No_SitTributaria,"
               " P.Cd_Unidade, I.Qt_Unidade, I.Vl_UnitVenda, I.Tx_Icms FROM ItemNotaSaida I"
               " INNER JOIN Produto P ON I.Cd_Produto = P.Cd_Produto INNER JOIN NaturezaProduto Z"
               " ON P.Cd_Natureza = Z.Cd_Natureza WHERE I.Cd_PessoaUsuaria = 1 AND I.Cd_TipoNF = %1 AND"
               " I.No_Nota = %2 AND P.No_Tipo = 1"
               " UNION ALL SELECT 1, No_CupomFiscal, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM CupomFiscal"
               " WHERE Cd_PessoaUsuaria = 1 AND Cd_ContaAReceber = %3"
               " UNION ALL SELECT 1, No_CupomFiscal, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM CupomFiscal"
               " WHERE Cd_PessoaUsuaria = 1 AND No_NF = %2 ORDER BY 1, 2")
        .arg(texto(nota.valor(QStringLiteral("Cd_TipoNF"))), numeroDaNota, conta.isEmpty() ? QStringLiteral("0") : conta);
}

struct Item {
    QStringList campos;  // in the form's order, each as printed
};
// Runs parallel to Item::campos: position c here names the form field in which text c is printed,
// so both must change together. Vl_TotalItem isn't a column of the query; item works it out from
// price and quantity.
const char* const camposDoItem[] = {"Cd_Produto", "Nm_Produto", "Cd_CfopItem", "No_SitTributaria", "Cd_Unidade",
                                    "Qt_Unidade", "Vl_UnitVenda", "Vl_TotalItem", "Tx_Icms"};

// Turns one row of goods into nine texts, already cut or padded. A quantity of up to 6 characters
// goes through aDireita with width 7, and a longer one stays as formatted: 12.5 gives 4 characters
// and is adjusted, 1234.56 gives 7 and is not. The total is the unit price times the quantity in
// double, and the ICMS rate passes through float, so its two decimals come from the
// single-precision value.
Item item(const db::Recordset& rs)
{
    const double quantidade = numero(rs.valor(QStringLiteral("Qt_Unidade")));
    const Currency unitario = moeda(rs.valor(QStringLiteral("Vl_UnitVenda")));
    const QString q = FormatoBR::numero(quantidade, QStringLiteral("########0.0##"));
    return {{FormatoBR::numero(numero(rs.valor(QStringLiteral("Cd_Produto"))), QStringLiteral("000000")),
             N::aEsquerda(texto(rs.valor(QStringLiteral("Nm_Produto"))), 50),
             N::aEsquerda(texto(rs.valor(QStringLiteral("Cd_CfopItem"))), 4),
             N::aEsquerda(texto(rs.valor(QStringLiteral("No_SitTributaria"))), 3),
             N::aEsquerda(texto(rs.valor(QStringLiteral("Cd_Unidade"))), 2), q.size() <= 6 ? N::aDireita(q, 7) : q,
             N::aDireita(FormatoBR::numero(unitario, QStringLiteral("###,###,##0.000")), 8),
             N::aDireita(FormatoBR::numero(unitario.paraDouble() * quantidade, QStringLiteral("###,###,###.00")), 12),
             N::aDireita(FormatoBR::numero(double(float(numero(rs.valor(QStringLiteral("Tx_Icms"))))),
                                           QStringLiteral("00.00")),
                         5)}};
}

// Layout 1 of one invoice, sheet by sheet, as the form says.
class NotaAMao {
public:
    NotaAMao(Folhas& folhas, const Formulario& formulario, const db::Recordset& nota)
        : m_folhas(folhas), m_form(formulario), m_nota(nota)
    {
    }

    // Reads all rows first, since a sheet's footer has to know whether anything is left. Then one
    // sheet is printed per turn until goods and coupons are used up. An invoice with neither
    // prints no sheet, but the printer and font lines still reach the journal. The printer in use
    // before is chosen again at the end.
    void imprimir(db::Recordset& linhas)
    {
        for (; !linhas.Eof(); linhas.MoveNext())
            if (linhas.valor(QStringLiteral("Parte")).paraLong() == 0)
                m_itens.push_back(item(linhas));
            else
                m_cupons << FormatoBR::numero(numero(linhas.valor(QStringLiteral("Ordem"))), QStringLiteral("000000"));
        const QString anterior = m_folhas.atual();
        m_folhas.escolher(impressoras[1]);
        m_folhas.definirFonte();
        int folha = 0;
        while (m_impressos < int(m_itens.size()) || m_cuponsImpressos < m_cupons.size()) {
            ++folha;
            cabecalho();
            int linha = m_form.primeiroItem;
            itens(linha);
            cupons(linha);
            // Whether the invoice goes on is worked out here, after itens and cupons have moved
            // the counters, so the last sheet is the one that shows the totals.
            rodape(folha, m_impressos < int(m_itens.size()) || m_cuponsImpressos < m_cupons.size());
        }
        m_folhas.escolher(anterior);
    }

private:
    QString valor(const char* coluna) const { return texto(m_nota.valor(QLatin1String(coluna))); }
    Currency dinheiro(const char* coluna) const { return moeda(m_nota.valor(QLatin1String(coluna))); }
    void campo(const QString& nome, const QString& t) const
    {
        const auto [x, y] = m_form.campos.value(nome);
        m_folhas.imprimir(x, y, t);
    }
    // For the goods: the left comes from the form, while the top is the running line and the
    // field's own top is ignored.
    void campo(const QString& nome, int topo, const QString& t) const
    {
        m_folhas.imprimir(m_form.campos.value(nome).first, topo, t);
    }

    // The order of the fields is part of the result, because the journal is compared line by line;
    // moving one here makes concordam fail even when the sheet looks the same.
    void cabecalho() const
    {
        const QString numeroDaNota =
            FormatoBR::numero(numero(m_nota.valor(QStringLiteral("No_Nota"))), QStringLiteral("000,000"));
        const QString emissao = FormatoBR::data(data(m_nota.valor(QStringLiteral("Dt_Emissao"))), QStringLiteral("dd/mm/yy"));
        const QString operacao = N::textoDaOperacao(
            static_cast<OperacaoNotaSaida>(numero(m_nota.valor(QStringLiteral("Cd_Operacao")))));
        // Joins abbreviation, street, number and complement. With the data of prepararNoPosto,
        // person 7 gets the abbreviation R, number 100 + 7 % 50 = 107 and the complement SALA 2,
        // so the text begins with "R. " and ends with ", 107 SALA 2". The outer trim drops the
        // trailing space when there is no complement.
        const QString endereco = (valor("Ds_AbreviadoTipoLogradouro").trimmed() + QStringLiteral(". ")
                                  + valor("Nm_Logradouro") + QStringLiteral(", ")
                                  + FormatoBR::numero(numero(m_nota.valor(QStringLiteral("No_Imovel"))),
                                                      QStringLiteral("###,###,###"))
                                  + QLatin1Char(' ') + valor("Ds_Complemento"))
                                     .trimmed();
        campo(QStringLiteral("X"), QStringLiteral("X"));
        campo(QStringLiteral("No_Nota1"), numeroDaNota);
        if (m_form.canhoto == 1)
            campo(QStringLiteral("No_Nota2"), numeroDaNota);
        if (!operacao.isEmpty())
            campo(QStringLiteral("Cd_Operacao"), operacao);
        campo(QStringLiteral("Cd_Cfop"), valor("Cd_Cfop"));
        campo(QStringLiteral("Nm_Pessoa"), valor("Nm_Pessoa"));
        campo(QStringLiteral("Cd_Pessoa"), QLatin1Char(' ') + valor("Cd_Pessoa") + QLatin1Char(' '));
        campo(QStringLiteral("Cd_CgcCpf"), valor("Cd_CgcCpf"));
        campo(QStringLiteral("Dt_Emissao"), emissao);
        campo(QStringLiteral("Nm_Logradouro"), endereco);
        campo(QStringLiteral("Nm_Bairro"), valor("Nm_Bairro"));
        campo(QStringLiteral("Cd_Ep"), valor("Cd_Ep"));
        campo(QStringLiteral("Dt_Emissao2"), emissao);
        campo(QStringLiteral("Nm_Cidade"), valor("Nm_Cidade"));
        campo(QStringLiteral("Cd_Telefone"), valor("Cd_Telefone").left(18));
        campo(QStringLiteral("Ds_SiglaUF"), valor("Ds_SiglaUF"));
        // The state registration is printed for companies only; for other people the field gives
        // no text and no journal line.
        if (int(numero(m_nota.valor(QStringLiteral("No_TipoPessoa")))) == int(Tp_PessoaJuridica))
            campo(QStringLiteral("Cd_IEstRg"), valor("Cd_IEstRg"));
        campo(QStringLiteral("Hr_Emissao"), valor("Hr_Emissao"));
    }

    // Four millimetres apart until the line passes the last one.
    void itens(int& linha)
    {
        while (m_impressos < int(m_itens.size())) {
            const Item& i = m_itens[m_impressos++];
            for (size_t c = 0; c < std::size(camposDoItem); ++c)
                campo(QLatin1String(camposDoItem[c]), linha, i.campos[int(c)]);
            linha += 4;
            // Tested after printing, so a sheet takes at least one item, and an item exactly on
            // the last line still fits. With a first line of 100 and a last of 120, items go at
            // 100, 104, 108, 112, 116 and 120; the line is then 124 and the rest waits for the
            // next sheet.
            if (linha > m_form.ultimoItem)
                return;
        }
    }

    // After one empty line, joined by ", " while the line fits the paper.
    void cupons(int& linha)
    {
        linha += 4;
        QString t;
        while (m_cuponsImpressos < m_cupons.size()) {
            // The text is empty whenever this is reached with the line past the area, because the
            // line only moves on right after the text was printed and cleared. Returning therefore
            // loses no coupon: the counter stands at the first one not yet placed.
            if (linha > m_form.ultimoItem)
                return;
            const QString peca = (t.isEmpty() ? QString() : QStringLiteral(", ")) + m_cupons[m_cuponsImpressos];
            // The width is tested with the separator included. A coupon that doesn't fit isn't
            // counted: the line gathered so far is printed and the loop comes back to the same
            // coupon, now without the leading ", ". The first coupon of a line is accepted at any
            // width, so the loop moves forward.
            if (!t.isEmpty() && m_folhas.largura(t + peca) > m_form.larguraDoPapel) {
                m_folhas.imprimir(0, linha, t);
                t.clear();
                linha += 4;
                continue;
            }
            t += peca;
            ++m_cuponsImpressos;
        }
        // Reached once no coupons are left, and also when the invoice has none: an empty text is
        // then printed and still takes a line in the journal.
        m_folhas.imprimir(0, linha, t);
        linha += 4;
    }

    // The station's goods carry no earlier ICMS ST: no line of it.
    void rodape(int folha, bool continua) const
    {
        int linha = m_form.observacao;
        const QString id = valor("Nm_IdCliente").trimmed();
        const QString observacao = valor("Nm_Observacao").trimmed();
        // The first sheet gets this line only when there is a client id or an observation; later
        // sheets always get it for the sheet number. Sheet 2 of 3 without either reads "FOLHA 02
        // CONTINUA", and sheet 3 reads "FOLHA 03".
        if (folha > 1 || !observacao.isEmpty() || !id.isEmpty()) {
            QString t;
            if (!id.isEmpty())
                t += id + QLatin1Char('.');
            if (!observacao.isEmpty())
                t += observacao + QLatin1Char('.');
            if (folha > 1)
                t += QStringLiteral("FOLHA %1").arg(folha, 2, 10, QLatin1Char('0'))
                     + (continua ? QStringLiteral(" CONTINUA") : QString());
            linha += 4;
            m_folhas.imprimir(0, linha, t);
        }
        // Pairs each total with the width it is aligned to, in printing order. While the invoice
        // goes on, asterisks stand in for the amounts, so figures appear on the last sheet alone.
        // The insurance field is printed as zero without reading the row.
        const std::pair<const char*, int> totais[] = {
            {"Vl_BasCalIcms", 17}, {"Vl_Icms", 19}, {"Vl_BasCalIcmsST", 19}, {"Vl_IcmsST", 19},
            {"Vl_TotProd", 30},    {"Vl_Frete", 17}, {"Vl_Seguro", 19},       {"Vl_OutrasDespesas", 19},
            {"Vl_IPI", 19},        {"Vl_TotalLiquido", 30}};
        for (const auto& [nome, largura] : totais) {
            const Currency v = QLatin1String(nome) == QLatin1String("Vl_Seguro") ? Currency() : dinheiro(nome);
            campo(QLatin1String(nome),
                  N::aDireita(continua ? QStringLiteral("**********") : FormatoBR::numero(v, Moeda), largura));
        }
        campo(QStringLiteral("Cd_Veiculo"), valor("Cd_Veiculo"));
        campo(QStringLiteral("No_Km"),
              FormatoBR::numero(m_nota.valor(QStringLiteral("No_Km")).ehNull() ? 0.0 : numero(m_nota.valor(QStringLiteral("No_Km"))),
                                QStringLiteral("###,###,##0")));
        campo(QStringLiteral("Dt_Vencimento"),
              N::ajustado(FormatoBR::data(data(m_nota.valor(QStringLiteral("Dt_Vencimento"))), QStringLiteral("dd/mm/yy")),
                          10, 2));
        if (m_form.canhoto == 2)
            campo(QStringLiteral("No_Nota2"),
                  FormatoBR::numero(numero(m_nota.valor(QStringLiteral("No_Nota"))), QStringLiteral("000,000")));
        // Each sheet is a job of its own, so an invoice of three sheets leaves three PDFs and
        // three "fim" lines. This is why the job counts are checked as minimums.
        m_folhas.fim();
    }

    Folhas& m_folhas;
    const Formulario& m_form;
    // The invoice is the caller's recordset and not a copy of the row, so its cursor must stay on
    // this invoice until imprimir returns.
    const db::Recordset& m_nota;
    std::vector<Item> m_itens;
    QStringList m_cupons;
    // Both counters live through all sheets of the invoice; they are what carries goods and
    // coupons from one sheet to the next.
    int m_impressos = 0;
    int m_cuponsImpressos = 0;
};

// Bank 237's slip of each receivable, from one query of the month.
const QString contasDoMes = QStringLiteral(
    "SELECT R.Cd_ContaAReceber, R.Dt_Vencimento, R.Dt_Emissao, R.Vl_Debito, R.Tx_Mora, P.Nm_Pessoa, P.Cd_CgcCpf,"
    " P.No_ImovelCob, P.Ds_ComplementoCob, T.Ds_AbreviadoTipoLogradouro, L.Nm_Logradouro, C.Nm_Cidade, U.Ds_SiglaUF"
    " FROM ContaAReceber R INNER JOIN Pessoa P ON R.Cd_Pessoa = P.Cd_Pessoa"
    " LEFT JOIN Logradouro L ON P.Cd_LogradouroCob = L.Cd_Logradouro"
    " LEFT JOIN TipoLogradouro T ON L.Cd_TipoLogradouro = T.Cd_TipoLogradouro"
    " LEFT JOIN Cidade C ON L.Cd_Cidade = C.Cd_Cidade LEFT JOIN UF U ON C.Cd_UF = U.Cd_UF"
    " WHERE R.Cd_PessoaUsuaria = 1 ORDER BY R.Cd_ContaAReceber");

// What is the same on each slip, read once before the loop. The city is that of the main street of
// person 1, which prepararNoPosto sets apart from the others.
struct Empresa {
    QString cidade, mensagem;
    Currency despesa, limiteDaDespesa;

    explicit Empresa(db::Connection& c)
    {
        db::Recordset rs = ler(c, QStringLiteral("SELECT C.Nm_Cidade, E.Nm_MensagemBoleta, E.Vl_DespesaBoleta,"
                                                 " E.Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta AS Limite"
                                                 " FROM EmpresaUsuaria E INNER JOIN Pessoa P ON E.Cd_PessoaUsuaria ="
                                                 " P.Cd_Pessoa LEFT JOIN Logradouro L ON P.Cd_Logradouro = L.Cd_Logradouro"
                                                 " LEFT JOIN Cidade C ON L.Cd_Cidade = C.Cd_Cidade"
                                                 " WHERE E.Cd_PessoaUsuaria = 1"));
        cidade = texto(rs.valor(QStringLiteral("Nm_Cidade")));
        mensagem = texto(rs.valor(QStringLiteral("Nm_MensagemBoleta")));
        despesa = moeda(rs.valor(QStringLiteral("Vl_DespesaBoleta")));
        limiteDaDespesa = moeda(rs.valor(QStringLiteral("Limite")));
    }
};

QString em14(const QString& t)
{
    return N::aDireita(t, 14);
}

void boletaAMao(Folhas& folhas, const Empresa& empresa, const db::Recordset& rs)
{
    const auto valor = [&](const char* c) { return texto(rs.valor(QLatin1String(c))); };
    const auto dia = [&](const char* c) { return FormatoBR::data(data(rs.valor(QLatin1String(c))), QStringLiteral("dd/mm/yyyy")); };
    const Currency debito = moeda(rs.valor(QStringLiteral("Vl_Debito")));
    // Interest per day: the monthly rate in percent, divided by 100 and by 30 days. With the rate
    // of 3 that comecar stores, a debit of 1000 gives 1000 * 3 / 100 / 30 = 1 a day.
    const double mora = (debito * moeda(rs.valor(QStringLiteral("Tx_Mora")))).paraDouble() / 100 / 30;
    const QString rua = valor("Ds_AbreviadoTipoLogradouro").trimmed() + QStringLiteral(". ") + valor("Nm_Logradouro").trimmed()
                        + QStringLiteral(", ")
                        + FormatoBR::numero(numero(rs.valor(QStringLiteral("No_ImovelCob"))), QStringLiteral("###,###,###"))
                        + QLatin1Char(' ') + valor("Ds_ComplementoCob").trimmed();
    const QString anterior = folhas.atual();
    folhas.escolher(impressoras[2]);
    folhas.definirFonte();
    folhas.imprimir(0, 0, empresa.cidade);
    folhas.imprimir(125, 0, dia("Dt_Vencimento"));
    folhas.imprimir(0, 13, dia("Dt_Emissao"));
    folhas.imprimir(25, 13, FormatoBR::numero(numero(rs.valor(QStringLiteral("Cd_ContaAReceber"))), QStringLiteral("###,000,000")));
    folhas.imprimir(67, 13, QStringLiteral("DM"));
    folhas.imprimir(125, 20, em14(FormatoBR::numero(debito, Moeda)));
    folhas.imprimir(75, 26, em14(FormatoBR::numero(mora, Moeda)));
    folhas.imprimir(0, 32, empresa.mensagem);
    // The charge is printed only for debits strictly below the limit and when there is one. With
    // the limit of 500 and the charge of 2.5 from prepararNoPosto, a debit of 499.99 shows it and
    // one of 500 doesn't.
    if (debito < empresa.limiteDaDespesa && empresa.despesa > Currency())
        folhas.imprimir(125, 45, em14(FormatoBR::numero(empresa.despesa, Moeda)));
    folhas.imprimir(0, 57, valor("Nm_Pessoa"));
    folhas.imprimir(0, 60, rua.trimmed() + QStringLiteral(" - ") + valor("Nm_Cidade").trimmed() + QLatin1Char('/') + valor("Ds_SiglaUF"));
    folhas.imprimir(0, 63, valor("Cd_CgcCpf"));
    // A slip sends a page line before its job ends, unlike the invoice sheets, which end with the
    // job line alone.
    folhas.pagina();
    folhas.fim();
    folhas.escolher(anterior);
}

}  // namespace

void ImpressaoDoMes::prepararNoPosto(db::Connection& c)
{
    // The billing's set-up may have written the nature already.
    GravacaoOndeFalta ondeFalta(c, {});
    // Order matters: the street type and the district are inserted before the rows that point to
    // them. The update of Pessoa also copies each main street into the billing street, and that
    // has to happen before person 1 is moved below.
    for (const char* sql :
         {"INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (1, 'REVENDA')",
          "UPDATE Produto SET Cd_Natureza = 1",
          "INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, Ds_AbreviadoTipoLogradouro) VALUES "
          "(1, 'RUA', 'R')",
          "UPDATE Logradouro SET Cd_TipoLogradouro = 1",
          "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (1, 'CENTRO', 10)",
          "UPDATE Pessoa SET Cd_Bairro = 1, No_Imovel = 100 + Cd_Pessoa % 50, Ds_Complemento = 'SALA 2', "
          "Cd_Ep = '11010-000', Cd_Telefone = '(13) 3333-4444', Cd_LogradouroCob = Cd_Logradouro, "
          "No_ImovelCob = 200 + Cd_Pessoa % 50, Ds_ComplementoCob = 'FUNDOS'",
          "UPDATE EmpresaUsuaria SET Cd_BancoEmissaoBoleta = 237, Nm_MensagemBoleta = 'NAO RECEBER APOS O "
          "VENCIMENTO', Vl_DespesaBoleta = 2.5, Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta = 500"})
        ondeFalta.executar(QString::fromLatin1(sql));
    // Gives person 1, the company, its own main street; its billing street keeps the value copied
    // above.
    c.Execute(QStringLiteral("UPDATE Pessoa SET Cd_Logradouro = %1 WHERE Cd_Pessoa = 1")
                  .arg(PostoDeBancada::logradouroNoEstado));
    // Puts the sale type on layout 1, the one that RLNotaSaida1 and NotaAMao print.
    c.Execute(
        QStringLiteral("UPDATE TipoNF SET No_LayOutNF = 1 WHERE Cd_TipoNF = %1").arg(PostoDeBancada::tipoDeVenda));
}

ImpressaoDoMes::ImpressaoDoMes() : m_banco(std::make_unique<Banco>())
{
    listar();
}

ImpressaoDoMes::ImpressaoDoMes(const PostoDoMes& posto) : m_banco(std::make_unique<Banco>(posto))
{
    listar();
}

// Fixes once which invoices and receivables the business objects and the screens print. The
// filters and orders are those of notasDoMes and contasDoMes; changing them in one place only
// would shift the journals against each other.
void ImpressaoDoMes::listar()
{
    const auto aberta = m_banco->colchete();
    db::Connection& c = aberta->conexao();
    for (db::Recordset rs = ler(c, QStringLiteral("SELECT No_Nota FROM NotaSaida WHERE Cd_PessoaUsuaria = 1 "
                                                   "ORDER BY No_Nota"));
         !rs.Eof(); rs.MoveNext())
        m_notas.push_back(rs.valor(QStringLiteral("No_Nota")).paraLong());
    for (db::Recordset rs = ler(c, QStringLiteral("SELECT Cd_ContaAReceber FROM ContaAReceber WHERE "
                                                   "Cd_PessoaUsuaria = 1 ORDER BY Cd_ContaAReceber"));
         !rs.Eof(); rs.MoveNext())
        m_contas.push_back(rs.valor(QStringLiteral("Cd_ContaAReceber")).paraLong());
}

ImpressaoDoMes::~ImpressaoDoMes() = default;

const teste::BancoDeTeste& ImpressaoDoMes::deixado()
{
    return m_banco->banco;
}

QStringList ImpressaoDoMes::pelosObjetos()
{
    Banco& b = *m_banco;
    // The surface's journal grows over the whole life of the Banco, so each run notes where it
    // starts and returns only its own lines.
    const qsizetype inicio = b.superficie.diario().size();
    RLNotaSaida1 layout;
    layout.setObBOSistema(b.sistema);
    for (int32_t numero : m_notas) {
        BONotaSaida nota;
        nota.setObBOSistema(&b.sistema);
        nota.ObVO().Cd_PessoaUsuaria = 1;
        nota.ObVO().setCd_TipoNF(PostoDeBancada::tipoDeVenda);
        nota.ObVO().No_Nota = numero;
        // Read under a bracket of its own and printed outside it, as the
        // reprint command does.
        b.sobColchete([&] { nota.Consultar(); });
        layout.ImprimirNotaDestinadaCliente(nota);
    }
    // Invoices are printed before slips, so this count marks where the slips begin; notasIguais
    // cuts the list here, since the reprint command prints no slips.
    m_linhasDasNotas = b.superficie.diario().size() - inicio;
    RLBoletaPreImpressa boleta;
    boleta.setObBOSistema(&b.sistema);
    for (int32_t codigo : m_contas) {
        BOContaAReceber conta;
        conta.setObBOSistema(&b.sistema);
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().Cd_ContaAReceber = codigo;
        b.sobColchete([&] { conta.Consultar(); });
        boleta.Imprimir(conta);
    }
    return b.superficie.diario().mid(inicio);
}

// Each invoice by the back office's reprint command: its number typed into
// the input box and Enter, the question naming it answered Yes.
ImpressaoDoMes::Reimpressoes ImpressaoDoMes::pelasTelas()
{
    Banco& b = *m_banco;
    teste::PastaDeProgramaTemporaria programa;
    RetaguardaPorTeclas retaguarda(b.banco, programa.caminho(QStringLiteral("compartilhado")), {});
    Banco::configurarImpressoras(ModuleVarnelo::ObBOSistema().ObVO());
    // The screens get their report from this factory, so it is swapped for the preprinted form
    // during the run and the former one is put back at the end.
    RLNotaSaida::Fabrica anterior = RLNotaSaida::instalar([] { return std::make_unique<RLNotaSaidaPreImpressa>(); });
    const qsizetype inicio = b.superficie.diario().size();
    QElapsedTimer relogio;
    // Started after the back office is set up, so the time covers the reprints and not the opening
    // of the program.
    relogio.start();
    for (int32_t numero : m_notas) {
        // The typing is handed over before the menu command runs, because the input box opens
        // within that command and needs its answer ready.
        retaguarda.esperar(QStringLiteral("CaixaDeEntrada"), [numero] {
            RetaguardaPorTeclas::digitar(QString::number(numero));
            RetaguardaPorTeclas::teclar(Qt::Key_Return);
        });
        retaguarda.menu("mnuRelAdmNotaFiscalReimpressao");
        const QString caixas = retaguarda.tirarCaixas();
        // The reprint went well if the only box was the question itself. Another beginning, or a "
        // / " in the text, counts as something more having been shown; it is noted and the loop
        // goes on to the next invoice.
        const bool soAPergunta = caixas.startsWith(QStringLiteral("Deseja iniciar a impressão da nota fiscal"))
                                 && !caixas.contains(QStringLiteral(" / "));
        if (!soAPergunta)
            RetaguardaPorTeclas::tropecar(QStringLiteral("invoice %1: %2").arg(numero).arg(caixas));
    }
    Reimpressoes r{b.superficie.diario().mid(inicio), relogio.elapsed()};
    RLNotaSaida::instalar(std::move(anterior));
    return r;
}

QStringList ImpressaoDoMes::aMao()
{
    // The PDFs are written at the full cost of a job but go away with this folder when the method
    // returns; only the journal is handed back.
    QTemporaryDir pasta;
    const auto aberta = m_banco->colchete();
    db::Connection& c = aberta->conexao();
    Folhas folhas(pasta.path());
    const Formulario formulario(c);
    for (db::Recordset notas = ler(c, notasDoMes); !notas.Eof(); notas.MoveNext()) {
        // Needs a name of its own because NotaAMao moves the cursor of this recordset while
        // gathering the rows.
        db::Recordset linhas = ler(c, itensECupons(notas));
        NotaAMao(folhas, formulario, notas).imprimir(linhas);
    }
    const Empresa empresa(c);
    for (db::Recordset contas = ler(c, contasDoMes); !contas.Eof(); contas.MoveNext())
        boletaAMao(folhas, empresa, contas);
    return folhas.diario;
}

namespace {

// The first line where two journals part, printed; whether they are equal.
bool iguais(const char* um, const QStringList& a, const char* outro, const QStringList& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            std::printf("journal line %lld: %s \"%s\", %s \"%s\"\n", static_cast<long long>(i), um,
                        qPrintable(a[i]), outro, qPrintable(b[i]));
            return false;
        }
    // When one journal is just the beginning of the other no line is printed, yet the result is
    // false: 98 equal lines against 100 are not a match.
    return a.size() == b.size();
}

}  // namespace

// Beyond equal journals it asks for no noted stumbles and at least one job per invoice, so two
// empty journals don't pass. A negative line count would make mid take the whole list, slips
// included; the test for 0 or more turns that case down.
bool ImpressaoDoMes::notasIguais(const QStringList& tela, const QStringList& nosso) const
{
    const QStringList notas = nosso.mid(0, m_linhasDasNotas);
    std::printf("%lld journal lines by the reprint command, %lld of invoices by the business objects, %lld jobs\n",
                static_cast<long long>(tela.size()), static_cast<long long>(notas.size()),
                static_cast<long long>(tela.count(QStringLiteral("fim"))));
    const QStringList tropecos = RetaguardaPorTeclas::tropecos();
    for (const QString& t : tropecos)
        std::printf("  %s\n", qPrintable(t));
    return tropecos.isEmpty() && m_linhasDasNotas >= 0 && iguais("reprint", tela, "business", notas)
           && tela.count(QStringLiteral("fim")) >= static_cast<qsizetype>(m_notas.size());
}

// The line for the slip printer and at least one job per invoice and receivable are required
// besides equality. Otherwise two routes that both skipped the slips, or printed nothing, would
// count as agreeing.
bool ImpressaoDoMes::concordam(const QStringList& nosso, const QStringList& base) const
{
    std::printf("%lld journal lines by the surface, %lld by the plain loop, %lld jobs\n",
                static_cast<long long>(nosso.size()), static_cast<long long>(base.size()),
                static_cast<long long>(nosso.count(QStringLiteral("fim"))));
    return iguais("surface", nosso, "plain loop", base) && nosso.contains(QStringLiteral("impressora BOLETAS"))
           && nosso.count(QStringLiteral("fim")) >= static_cast<qsizetype>(m_notas.size() + m_contas.size());
}

