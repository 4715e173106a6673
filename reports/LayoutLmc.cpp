/*
 * Builds a one-page form by placing controls at computed positions in twips. RelLmc1 keeps y, the
 * top of the current block, places that block's frame and contents relative to it, and then moves
 * y down by the block's height plus a gap, so the blocks have to be built in page order. The
 * helpers of Form append to a single list; at the end that list and the final y become the
 * controls and the height of the detail section. The string given to valor has to name a column of
 * the row.
 */
#include "ElementosDeLayout.h"
#include "Layouts.h"

// The fixed form of the fuel book, one row of the command a page: blocks of
// numbered items framed by boxes, from the title band to the warning at the
// foot of the page.

namespace {

using el::campo;
using el::caixa;
using el::rotulo;
using A = Alinhamento;

constexpr int Largura = 10200;
constexpr int Meia = Largura / 2;
constexpr int TanquesLargura = 7800;  // the six tank cells; the total beside them
constexpr int L = el::Linha;

// In number patterns a 0 forces a digit and a # drops it when there is none, so Litros asks for
// one to three decimals and Estoque for exactly one.
const QString Litros = QStringLiteral("###,###,##0.0##");
const QString Estoque = QStringLiteral("###,###,##0.0");

struct Form {
    QList<Controle> c;

    // Adds a numbered square: a box 360 wide and one line high, then the number centred over the
    // same area in 6 points. The empty family in Fonte keeps the layout's typeface.
    void item(const QString& numero, int x, int y)
    {
        Controle n = rotulo(QStringLiteral("Item") + numero, numero, x, y, 360, A::Centro);
        n.fonte = Fonte{{}, 6, false};
        c << caixa(QStringLiteral("CaixaItem") + numero, x, y, 360, L) << n;
    }
    void texto(const QString& nome, const QString& t, int x, int y, int w, A a = A::Esquerda, bool negrito = false)
    {
        Controle r = rotulo(nome, t, x, y, w, a);
        // A font is set only for bold text, so other labels keep following the layout's font if
        // that changes.
        if (negrito)
            r.fonte = Fonte{{}, 8, true};
        c << r;
    }
    void valor(const QString& nome, int x, int y, int w, A a = A::Esquerda, const QString& padrao = {})
    {
        c << campo(nome, x, y, w, a, padrao);
    }
    void moldura(const QString& nome, int x, int y, int w, int h) { c << caixa(nome, x, y, w, h); }
};

// Six tank cells: "TQ" beside the tank's name, its quantity below.
void tanques(Form& f, const QString& nomes, const QString& quantidades, int x0, int y, int largura)
{
    // With largura 7800 each cell is 1300 wide. Cell 2 starts at 1300: "TQ" at 1330, the name at
    // 1630 with a width of 940, and the quantity at 1330 with a width of 1240, both ending at
    // 2570, 30 short of the next cell. The division drops any remainder, so a width that is not a
    // multiple of 6 leaves a strip at the right.
    const int w = largura / 6;
    for (int n = 1; n <= 6; ++n) {
        const int x = x0 + (n - 1) * w;
        f.moldura(QStringLiteral("Celula") + nomes + QString::number(n), x, y, w, 2 * L);
        f.texto(QStringLiteral("TQ") + nomes + QString::number(n), QStringLiteral("TQ"), x + 30, y, 300);
        f.valor(nomes + QString::number(n), x + 330, y, w - 360);
        f.valor(quantidades + QString::number(n), x + 30, y + L, w - 60, A::Direita, Estoque);
    }
}

}  // namespace

Layout RelLmc1()
{
    Form f;
    int y = 0;
    // Title band
    f.moldura(QStringLiteral("Titulo"), 0, y, Largura, 400);
    f.texto(QStringLiteral("LblTitulo"), QStringLiteral("Livro de Movimentação de Combustíveis (LMC)"), 100, y + 80,
            7000, A::Esquerda, true);
    f.moldura(QStringLiteral("CaixaFolha"), Largura - 1800, y + 40, 1700, 320);
    f.texto(QStringLiteral("LblFl"), QStringLiteral("fl.nº."), Largura - 1750, y + 80, 700, A::Direita);
    f.valor(QStringLiteral("No_Pagina"), Largura - 1000, y + 80, 850, A::Direita);
    // 400 for the band and 60 for the gap that also separates the later blocks.
    y += 460;
    // 1, 2
    f.moldura(QStringLiteral("Bloco1"), 0, y, Largura, L + 60);
    f.item(QStringLiteral("1"), 40, y + 30);
    f.texto(QStringLiteral("LblProduto"), QStringLiteral("Produto:"), 450, y + 30, 900);
    f.valor(QStringLiteral("Nm_Produto"), 1350, y + 30, 4500);
    f.item(QStringLiteral("2"), 6500, y + 30);
    f.texto(QStringLiteral("LblData"), QStringLiteral("Data:"), 6900, y + 30, 700);
    f.valor(QStringLiteral("Dt_Lmc"), 7600, y + 30, 1500, A::Esquerda, QStringLiteral("dd/MM/yyyy"));
    y += L + 120;
    // 3
    f.moldura(QStringLiteral("Bloco3"), 0, y, Largura, 4 * L);
    f.item(QStringLiteral("3"), 40, y);
    f.texto(QStringLiteral("LblAbertura"), QStringLiteral("Estoque de Abertura (Medição física no inicio do dia)"), 450,
            y, 7000);
    // The cells fill the two lines from y + L to y + 3 * L and stop at 7800, which leaves 2400
    // twips beside them for item 3.1.
    tanques(f, QStringLiteral("Nm_EstAbeTanq"), QStringLiteral("Qt_EstAbeTanq"), 0, y + L, TanquesLargura);
    f.item(QStringLiteral("3.1"), TanquesLargura + 40, y + L);
    f.texto(QStringLiteral("Lbl31"), QStringLiteral("Estoque de abertura"), TanquesLargura + 420, y + L,
            Largura - TanquesLargura - 440);
    f.valor(QStringLiteral("Qt_TotEstAbertura"), TanquesLargura + 40, y + 2 * L, Largura - TanquesLargura - 100,
            A::Direita, Estoque);
    y += 4 * L + 60;
    // 4
    const int nf = 0, de = 3000, tq = 5000, vol = 7000;
    f.moldura(QStringLiteral("Bloco4"), 0, y, Largura, 10 * L);
    f.item(QStringLiteral("4"), 40, y);
    f.texto(QStringLiteral("LblRecebido"), QStringLiteral("Volume recebido no dia (em litros)"), 450, y, 4500);
    f.item(QStringLiteral("4.1"), tq, y + L);
    f.texto(QStringLiteral("Lbl41"), QStringLiteral(" Nr.TQ descarga"), tq + 380, y + L, 1600);
    f.item(QStringLiteral("4.2"), vol, y + L);
    f.texto(QStringLiteral("Lbl42"), QStringLiteral("Volume recebido"), vol + 380, y + L, 2000);
    for (int n = 1; n <= 6; ++n) {
        const int yl = y + (n + 1) * L;
        const QString i = QString::number(n);
        f.texto(QStringLiteral("LblNF") + i, QStringLiteral("Nota Fiscal nr."), nf + 100, yl, 1300);
        f.valor(QStringLiteral("No_NF") + i, nf + 1400, yl, 1400, A::Direita, QStringLiteral("###,###,###"));
        f.texto(QStringLiteral("LblDe") + i, QStringLiteral("de"), de, yl, 300);
        f.valor(QStringLiteral("Dt_NF") + i, de + 300, yl, 1400, A::Esquerda, QStringLiteral("dd/MM/yyyy"));
        f.valor(QStringLiteral("No_TanqDes") + i, tq, yl, 2000, A::Centro, QStringLiteral("###"));
        f.valor(QStringLiteral("Qt_VolumeRec") + i, vol, yl, 3000, A::Direita, Litros);
    }
    f.item(QStringLiteral("4.3"), tq, y + 8 * L);
    f.texto(QStringLiteral("Lbl43"), QStringLiteral("Total Recebido"), tq + 380, y + 8 * L, 1600);
    // Starts 1000 further right than the volumes above but is 1000 narrower, so both end at 10000
    // and the digits line up.
    f.valor(QStringLiteral("Qt_TotVolumeRec"), vol + 1000, y + 8 * L, 2000, A::Direita, Litros);
    f.item(QStringLiteral("4.4"), tq, y + 9 * L);
    f.texto(QStringLiteral("Lbl44"), QStringLiteral("Volume Disponível (3.1 + 4.3)"), tq + 380, y + 9 * L, 2600);
    f.valor(QStringLiteral("Qt_VolumeDisp"), vol + 1000, y + 9 * L, 2000, A::Direita, Litros);
    y += 10 * L + 60;
    // 5
    const int colunas[] = {0, 1000, 2000, 4050, 6100, 8150};
    // The arrays of this block are parallel, read with the same k. Each column starts where the
    // one before ends, as in 2000 + 2050 = 4050, and the last ends at 8150 + 2050 = 10200, the
    // full width; a changed width must shift every start after it.
    const int larguras[] = {1000, 1000, 2050, 2050, 2050, 2050};
    const char* numeros[] = {"5.1", "5.2", "5.3", "5.4", "5.5", "5.6"};
    const char* cabecas[] = {"TQ", "Bico", "+ Fechamento", "- Abertura", "- Aferições", "= Venda no Bico"};
    const char* campos[] = {"No_Tanque", "No_Bico", "No_EncFec", "No_EncAbe", "Qt_Afericoes", "Qt_Venda"};
    f.moldura(QStringLiteral("Bloco5"), 0, y, Largura, 12 * L);
    f.item(QStringLiteral("5"), 40, y);
    f.texto(QStringLiteral("LblVendido"), QStringLiteral("Volume Vendido no dia (em litros)"), 450, y, 4500);
    for (int k = 0; k < 6; ++k) {
        const QString numero = QLatin1String(numeros[k]);
        f.item(numero, colunas[k] + 20, y + L);
        // The captions hold accented letters, which take more than one byte in UTF-8 and would be
        // split by QLatin1String; the column names are plain ASCII.
        f.texto(QStringLiteral("Lbl") + numero, QString::fromUtf8(cabecas[k]), colunas[k] + 400, y + L, larguras[k] - 420);
        for (int n = 1; n <= 10; ++n) {
            const A a = k < 2 ? A::Centro : A::Direita;
            // The tank gets no pattern and prints as plain text, the nozzle prints as a whole
            // number, and the four meter and volume columns print as litres.
            const QString padrao = k == 0 ? QString() : k == 1 ? QStringLiteral("###") : Litros;
            f.valor(QLatin1String(campos[k]) + QString::number(n), colunas[k] + 20, y + (n + 1) * L, larguras[k] - 60,
                    a, padrao);
        }
    }
    y += 12 * L + 60;
    // 5.7 to 8 at the right, 10 at the left
    const char* direita[][3] = {{"5.7", "Vendas no dia", "Qt_VendaDia"},
                                {"6", "Estoque Escritural (4.4 - 5.7)", "Qt_EstoqueEscritural"},
                                {"7", "Estoque de Fechamento (9.1)", "Qt_EstoqueFechamento"},
                                {"8", "(- Perdas) (+ Ganhos)   (*)", "Qt_PerdasSobras"}};
    // This frame and that of block 10 share the same y and are both 4 * L high, so y moves only
    // once, after the two of them. The left one is 60 narrower than half the page to keep them
    // apart.
    f.moldura(QStringLiteral("Bloco57"), Meia, y, Meia, 4 * L);
    for (int k = 0; k < 4; ++k) {
        const QString numero = QLatin1String(direita[k][0]);
        f.item(numero, Meia + 40, y + k * L);
        f.texto(QStringLiteral("Lbl") + numero, QString::fromUtf8(direita[k][1]), Meia + 420, y + k * L, 2560);
        f.valor(QLatin1String(direita[k][2]), Meia + 3000, y + k * L, Meia - 3060, A::Direita, Litros);
    }
    // The prices of the day take two lines, 10.2 the line after them.
    f.moldura(QStringLiteral("Bloco10"), 0, y, Meia - 60, 4 * L);
    f.item(QStringLiteral("10"), 40, y);
    f.texto(QStringLiteral("LblValor"), QStringLiteral("Valor das vendas"), 420, y, 3000);
    f.item(QStringLiteral("10.1"), 40, y + L);
    f.valor(QStringLiteral("Ds_PrecosCompleto"), 420, y + L, 3060);
    // last() is the control just appended, so this has to stay directly after the valor call it
    // enlarges.
    f.c.last().altura = 2 * L;
    f.valor(QStringLiteral("Vl_VendasDia"), 3500, y + L, 1480, A::Direita, QStringLiteral("###,###,##0.00"));
    f.item(QStringLiteral("10.2"), 40, y + 3 * L);
    f.texto(QStringLiteral("Lbl102"), QStringLiteral("Valor acumulado no mês"), 420, y + 3 * L, 3000);
    f.valor(QStringLiteral("Vl_VendasAcuMes"), 3500, y + 3 * L, 1480, A::Direita, QStringLiteral("###,###,##0.00"));
    y += 4 * L + 60;
    // 11 at the left, 12 at the right; the company's name and street take
    // two lines each.
    const struct {
        const char* rotulo;
        const char* nome;
        int linhas;
    } revendedor[] = {{"RAZÃO SOCIAL", "RAZAOSOCIAL", 2}, {"CNPJ:", "CNPJ", 1}, {"ENDEREÇO:", "ENDERECO", 2},
                      {"CIDADE/UF:", "CIDADE", 1}};
    // One line for the heading plus the 2 + 1 + 2 + 1 lines of the table above. The sum is not
    // computed, so a change to linhas has to be carried over here.
    const int altura11 = 7 * L;
    f.moldura(QStringLiteral("Bloco11"), 0, y, Meia - 60, altura11);
    f.item(QStringLiteral("11"), 40, y);
    f.texto(QStringLiteral("LblRevendedor"), QStringLiteral("Para uso do Revendedor"), 420, y, 3000, A::Esquerda, true);
    int yr = y + L;
    // Inside the loop the name rotulo means the caption and hides el::rotulo, so labels are added
    // through f.texto.
    for (const auto& [rotulo, nome, linhas] : revendedor) {
        f.texto(QStringLiteral("Lbl") + QLatin1String(nome), QString::fromUtf8(rotulo), 60, yr, 1300);
        // The caption is left empty and the label carries a plain name, by which Layout::controle
        // can find it to fill it in.
        f.texto(QLatin1String(nome), {}, 1360, yr, Meia - 1460);
        f.c.last().altura = linhas * L;
        yr += f.c.last().altura;
    }
    // 12 at the right beside 11 and 13, its two boxes down to the foot of 13
    const int altura12 = altura11 + 60 + 4 * L;
    // altura12 is the height of 11, the gap and the height of 13, 11 * L + 60 in all, so this
    // frame ends level with 13. The two inner boxes start one line down and stop 60 above its
    // foot.
    f.moldura(QStringLiteral("Bloco12"), Meia, y, Meia, altura12);
    f.item(QStringLiteral("12"), Meia + 40, y);
    f.texto(QStringLiteral("LblFiscalizacao"), QStringLiteral("Destinado a Fiscalização"), Meia + 420, y, 3000,
            A::Esquerda, true);
    f.moldura(QStringLiteral("CaixaANP"), Meia + 60, y + L, 1500, altura12 - L - 60);
    f.texto(QStringLiteral("LblANP"), QStringLiteral("ANP"), Meia + 60, y + L, 1500, A::Centro);
    f.moldura(QStringLiteral("CaixaOrgaos"), Meia + 1620, y + L, Meia - 1680, altura12 - L - 60);
    f.texto(QStringLiteral("LblOrgaos"), QStringLiteral("Outros Orgãos Fiscais"), Meia + 1620, y + L, Meia - 1680,
            A::Centro);
    // Moves past block 11 only, not past the taller block 12, so that 13 lands beneath 11.
    y += altura11 + 60;
    // 13 at the left, below 11
    f.moldura(QStringLiteral("Bloco13"), 0, y, Meia - 60, 4 * L);
    f.item(QStringLiteral("13"), 40, y);
    f.texto(QStringLiteral("LblObservacoes"), QStringLiteral("Observações"), 420, y, 2000, A::Esquerda, true);
    f.texto(QStringLiteral("LblFolha"), QStringLiteral("Folha:"), 2900, y, 800, A::Direita);
    Controle folha = campo(QStringLiteral("No_Pagina"), 3750, y, 1150, A::Esquerda);
    // The page number is printed twice. Only the control's name changes, not the column it reads,
    // so a lookup of No_Pagina still means the one in the title band and this one can be reached
    // too.
    folha.nome = QStringLiteral("No_PaginaFolha");
    f.c << folha;
    Controle observacao = campo(QStringLiteral("Ds_Observacao"), 60, y + L, Meia - 180, A::Esquerda);
    // Starts one line below the heading and ends 40 above the foot of the frame.
    observacao.altura = 3 * L - 40;
    f.c << observacao;
    y += 4 * L + 60;
    // 9
    f.moldura(QStringLiteral("Bloco9"), 0, y, Largura, 4 * L);
    f.item(QStringLiteral("9"), 40, y);
    f.texto(QStringLiteral("LblConciliacao"), QStringLiteral("Conciliação dos estoques"), 420, y, Largura - 840, A::Centro,
            true);
    f.texto(QStringLiteral("LblFechamentoFisico"), QStringLiteral("Fechamento físico"), 60, y + L, 2000);
    // The cells take the last two lines of this block, under the caption at y + L, while 9.1 and
    // its total use the space to their right.
    tanques(f, QStringLiteral("Nm_EstFecTanq"), QStringLiteral("Qt_EstFecTanq"), 0, y + 2 * L, TanquesLargura);
    f.item(QStringLiteral("9.1"), TanquesLargura + 40, y + L);
    f.texto(QStringLiteral("LblTotal"), QStringLiteral("TOTAL"), TanquesLargura + 420, y + L, 1000);
    f.valor(QStringLiteral("Qt_TotEstFechamento"), TanquesLargura + 40, y + 2 * L, Largura - TanquesLargura - 100,
            A::Direita, Estoque);
    y += 4 * L + 60;
    // The warning at the foot
    f.moldura(QStringLiteral("CaixaAtencao"), 0, y, Largura, L + 60);
    f.texto(QStringLiteral("LblAtencao"),
            QStringLiteral("(*) ATENÇÃO - Se o resultado for negativo poderá estar havendo vazamento para o meio ambiente"),
            0, y + 30, Largura, A::Centro);
    // No gap follows the last block, so y is now the exact height of the form, 47 * L + 1060. Any
    // block made taller also makes the detail taller.
    y += L + 60;

    Layout l;
    l.nome = QStringLiteral("RelLmc1");
    l.comando = QStringLiteral("Lmc1");
    l.legenda = QStringLiteral("LMC");
    // Replaces the default margins, of which the bottom one is larger, with the same one on all
    // four sides.
    l.margemEsquerda = l.margemDireita = l.margemSuperior = l.margemInferior = 800;
    Secao detalhe = el::secao(Secao::Tipo::Detalhe, QStringLiteral("Lmc_Detail"), y, f.c);
    // The break after the detail is what gives each row its own page.
    detalhe.quebra = Secao::QuebraDepois;
    l.secoes << el::secao(Secao::Tipo::CabecalhoRelatorio, QStringLiteral("Section4"), 0)
             << el::secao(Secao::Tipo::CabecalhoPagina, QStringLiteral("PageHeader"), 60) << detalhe
             << el::secao(Secao::Tipo::RodapePagina, QStringLiteral("Section3"), 0)
             << el::secao(Secao::Tipo::RodapeRelatorio, QStringLiteral("Section5"), 0);
    return l;
}
