/*
 * Builds report layouts out of positioned controls and sections. Small constructors fill in a
 * control's type, place and text; listagem assembles them into the standard skeleton of report
 * header, page header, detail and page footer, and other functions then extend that skeleton,
 * finding its sections by name or by position. Order matters: grupo counts back from the end of
 * the section list to the detail, so it has to run before rodape appends the report footer.
 */
#include "ElementosDeLayout.h"

namespace el {

namespace {

Controle base(Controle::Tipo tipo, const QString& nome, int x, int y, int largura, int altura)
{
    Controle c;
    c.tipo = tipo;
    c.nome = nome;
    c.x = x;
    c.y = y;
    c.largura = largura;
    c.altura = altura;
    return c;
}

}  // namespace

Controle rotulo(const QString& nome, const QString& texto, int x, int y, int largura, Alinhamento a)
{
    Controle c = base(Controle::Tipo::Rotulo, nome, x, y, largura, Linha);
    c.legenda = texto;
    c.alinhamento = a;
    return c;
}

Controle campo(const QString& nome, int x, int y, int largura, Alinhamento a, const QString& padrao)
{
    Controle c = base(Controle::Tipo::Campo, nome, x, y, largura, Linha);
    // The name doubles as the data field, so a control made here is found under its column's name.
    c.campo = nome;
    c.alinhamento = a;
    if (!padrao.isEmpty())
        c.formato = FormatoDeDado::personalizado(padrao);
    return c;
}

Controle soma(const QString& nome, const QString& coluna, int x, int y, int largura, const QString& padrao)
{
    // The aggregate stays at the control's default here, whereas contagem sets its own and names
    // no column.
    Controle c = base(Controle::Tipo::Funcao, nome, x, y, largura, Linha);
    c.campo = coluna;
    c.alinhamento = Alinhamento::Direita;
    if (!padrao.isEmpty())
        c.formato = FormatoDeDado::personalizado(padrao);
    return c;
}

Controle contagem(const QString& nome, int x, int y, int largura)
{
    Controle c = base(Controle::Tipo::Funcao, nome, x, y, largura, Linha);
    c.agregado = Controle::Agregado::Contagem;
    c.alinhamento = Alinhamento::Direita;
    return c;
}

Controle linha(const QString& nome, int x, int y, int largura, int altura)
{
    return base(Controle::Tipo::Linha, nome, x, y, largura, altura);
}

Controle caixa(const QString& nome, int x, int y, int largura, int altura)
{
    return base(Controle::Tipo::Caixa, nome, x, y, largura, altura);
}

Controle faixa(const QString& nome, int x, int y, int largura, int altura, const QColor& cor)
{
    Controle c = base(Controle::Tipo::Faixa, nome, x, y, largura, altura);
    c.preenchimento = cor;
    c.borda = cor;
    return c;
}

Controle imagem(const QString& nome, int x, int y, int largura, int altura)
{
    return base(Controle::Tipo::Imagem, nome, x, y, largura, altura);
}

Secao secao(Secao::Tipo tipo, const QString& nome, int altura, QList<Controle> controles)
{
    Secao s;
    s.tipo = tipo;
    s.nome = nome;
    s.altura = altura;
    s.controles = std::move(controles);
    return s;
}

// Appends the header controls and returns where the captions may start, but leaves the section's
// height to the caller. Without a shift the date line runs from 780 to 1020 and the result is
// 1080; with one, the last shift line ends at 1560 and the result is 1620, so 60 twips stay free
// either way.
int cabecalhoPadrao(Secao& pagina, bool comTurno)
{
    const Fonte negrito{{}, 10, true};
    Controle empresa = rotulo(QStringLiteral("Nm_Empresa"), QStringLiteral("NOME DA EMPRESA"), 4100, 100, 6100,
                              Alinhamento::Direita);
    empresa.fonte = negrito;
    empresa.altura = 300;
    Controle titulo = rotulo(QStringLiteral("Nm_Relatorio"), QStringLiteral("NOME DO RELATÓRIO"), 0, 540, 10200);
    titulo.fonte = Fonte{{}, 8, true};
    // The date and pages below the title's line, which a long title fills.
    pagina.controles << imagem(QStringLiteral("LogoMarca"), 0, 0, 3975, 450) << empresa
                     << faixa(QStringLiteral("Shape1"), 0, 470, 10200, 45) << titulo
                     << rotulo(QStringLiteral("LblData"), QStringLiteral("%d %t - PÁGINA: %p DE %P "), 6200,
                               540 + Linha, 4000, Alinhamento::Direita);
    if (!comTurno)
        return 840 + Linha;
    // The shift block starts at 1050, just under the date line. Its value labels are placed with
    // empty text beside their captions.
    const int y = 810 + Linha;
    pagina.controles << linha(QStringLiteral("LinhaDoTurno"), 0, y, 10200)
                     << rotulo(QStringLiteral("LblFuncionario"), QStringLiteral("FUNCIONÁRIO:"), 0, y + 30, 1500)
                     << rotulo(QStringLiteral("Nm_Funcionario"), {}, 1500, y + 30, 8700)
                     << rotulo(QStringLiteral("LblDataAbertura"), QStringLiteral("DATA ABERTURA:"), 0, y + 270, 1500)
                     << rotulo(QStringLiteral("Dt_Abertura"), {}, 1500, y + 270, 1500)
                     << rotulo(QStringLiteral("LblSequencial"), QStringLiteral("SEQUENCIAL:"), 3300, y + 270, 1200)
                     << rotulo(QStringLiteral("No_Sequencial"), {}, 4500, y + 270, 1000);
    return 1380 + Linha;
}

// Expects a layout whose page header came from cabecalhoPadrao, since it looks up the title and
// LblData by name. Each call moves the lower controls down again, so it is meant to run once per
// layout.
void tituloEmDuasLinhas(Layout& l)
{
    Secao& pagina = l.secao(QStringLiteral("PageHeader"));
    Controle& titulo = pagina.controle(QStringLiteral("Nm_Relatorio"));
    titulo.largura = 10200;
    titulo.altura = 2 * Linha;
    // The strict comparison leaves the title itself, and the logo and band above it, in place.
    // With the title at 540, the date line goes from 780 to 1020.
    for (Controle& c : pagina.controles)
        if (c.y > titulo.y)
            c.y += Linha;
    pagina.controle(QStringLiteral("LblData")).y = titulo.y + 2 * Linha;
    // The section grows by the same line, or the shifted captions and their rule would run past
    // its end.
    pagina.altura += Linha;
}

QList<Controle> tracosSob(const QList<Coluna>& colunas)
{
    QList<Controle> r;
    // Names come from the field, so columns without one would share the same name.
    for (const Coluna& c : colunas)
        r << rotulo(QStringLiteral("Traco") + c.campo, QStringLiteral("-"), c.x, 0, c.largura, Alinhamento::Direita);
    return r;
}

Controle negrito(Controle c)
{
    // Replaces the whole font, so a size or family set earlier is lost; apply it before any other
    // font change.
    c.fonte = Fonte{{}, 8, true};
    return c;
}

Controle emCaixa(Controle c)
{
    // Changes just the type, so the box keeps the label's place and size.
    c.tipo = Controle::Tipo::Caixa;
    return c;
}

Layout listagem(const QString& nome, const QString& comando, bool comTurno, const QList<Coluna>& colunas)
{
    Layout l;
    l.nome = nome;
    l.comando = comando;
    l.legenda = nome;
    Secao pagina = secao(Secao::Tipo::CabecalhoPagina, QStringLiteral("PageHeader"), 0);
    // Comes before the columns because the captions are placed from this height down.
    const int topo = cabecalhoPadrao(pagina, comTurno);
    int linhas = 1;
    Secao detalhe = secao(Secao::Tipo::Detalhe, comando + QStringLiteral("_Detail"), Linha);
    for (const Coluna& c : colunas) {
        // An empty part takes up its line without a label, so "|KM" puts KM on the second caption
        // line, level with the lower half of a two-part caption.
        const QStringList partes = c.legenda.split(QLatin1Char('|'));
        linhas = std::max(linhas, int(partes.size()));
        // A column without a field is named by its x, which keeps the names distinct as long as no
        // two such columns start at the same place. The caption line is added at the end, as in
        // LblNo_Km0.
        const QString nome = QStringLiteral("Lbl") + (c.campo.isEmpty() ? QString::number(c.x) : c.campo);
        for (int i = 0; i < partes.size(); ++i)
            if (!partes[i].isEmpty())
                pagina.controles << negrito(rotulo(nome + QString::number(i), partes[i], c.x, topo + i * Linha,
                                                       c.largura, c.alinhamento));
        if (!c.campo.isEmpty())
            detalhe.controles << campo(c.campo, c.x, 0, c.largura, c.alinhamento, c.formato);
        else if (c.caixaVazia)
            detalhe.controles << emCaixa(rotulo(QStringLiteral("Caixa%1").arg(c.x), {}, c.x, 0, c.largura));
    }
    // Placed after the loop because the tallest caption sets its height. With no shift and two
    // caption lines, the rule lies at 1080 + 480 + 20 = 1580 and the section ends at 1620.
    pagina.controles << linha(QStringLiteral("LinhaDasColunas"), 0, topo + linhas * Linha + 20, 10200);
    pagina.altura = topo + linhas * Linha + 60;
    // grupo relies on this order, with the detail second to last.
    l.secoes << secao(Secao::Tipo::CabecalhoRelatorio, QStringLiteral("Section4"), 0) << pagina << detalhe
             << secao(Secao::Tipo::RodapePagina, QStringLiteral("PageFooter"), 0);
    return l;
}

void legendaDaPagina(Layout& l, const QString& nome, const QString& texto)
{
    Secao& rodape = l.secao(QStringLiteral("PageFooter"));
    // Sets the height instead of adding to it, and the text has a fixed place, so a layout has
    // room for one such legend, legendaDosTipos included.
    rodape.altura = Linha + 60;
    rodape.controles << rotulo(nome, texto, 0, 60, l.largura, Alinhamento::Centro);
}

void legendaDosTipos(Layout& l)
{
    legendaDaPagina(l, QStringLiteral("LblLegendaDosTipos"),
                    QStringLiteral("* [10 Compras | 11 Sobras | 12 Dev.vendas | 13 Transf.embalagem (entrada) | "
                                   "20 Vendas | 21 Perdas | 23 Transf.embalagem (saida)"));
}

QList<Controle> tracos(const QList<Coluna>& colunas)
{
    QList<Controle> r;
    // Named by x, not by field, so columns without a field can be passed too.
    for (const Coluna& c : colunas)
        r << rotulo(QStringLiteral("LblTraco%1").arg(c.x), QStringLiteral("-"), c.x, 30, c.largura, Alinhamento::Centro);
    return r;
}

void grupo(Layout& l, QList<Controle> cabecalho, QList<Controle> rodape, int alturaDoCabecalho)
{
    // Holds while the detail is followed by the page footer alone, so call this once per layout
    // and before rodape. With listagem's four sections it gives 2.
    const qsizetype detalhe = l.secoes.size() - 2;
    // Measured before the controls move into the section.
    const int alturaDoRodape = rodape.isEmpty() ? 0 : Linha + 60;
    l.secoes.insert(detalhe, secao(Secao::Tipo::CabecalhoGrupo, l.comando + QStringLiteral("_Header"),
                                   alturaDoCabecalho, std::move(cabecalho)));
    // The header has pushed the detail one place on, so +2 is the place just after it: the order
    // becomes group header, detail, group footer, page footer.
    l.secoes.insert(detalhe + 2, secao(Secao::Tipo::RodapeGrupo, l.comando + QStringLiteral("_Footer"), alturaDoRodape,
                                       std::move(rodape)));
}

void rodape(Layout& l, QList<Controle> controles, int altura)
{
    Secao s = secao(Secao::Tipo::RodapeRelatorio, QStringLiteral("ReportFooter"), altura, std::move(controles));
    s.manterJunto = true;
    // Goes after the page footer, which shifts the count from the end that grupo uses.
    l.secoes << s;
}

QList<Controle> faixaDoGrupo(QList<Controle> controles)
{
    // The box is 270 high, so a line placed at y 30, the default of total and somaEm, ends exactly
    // at its bottom edge. It goes first in the list, ahead of the controls it holds.
    controles.prepend(faixa(QStringLiteral("FaixaDoGrupo"), 0, 0, 10200, Linha + 30, QColor(0xE0, 0xE0, 0xE0)));
    for (Controle& c : controles)
        c = negrito(c);
    return controles;
}

Controle total(const QString& nome, const QString& texto, int x, int largura, int y)
{
    return negrito(rotulo(nome, texto, x, y, largura, Alinhamento::Direita));
}

// Takes y last, unlike soma, so that it can default to the offset used inside a group box.
Controle somaEm(const QString& nome, const QString& coluna, int x, int largura, const QString& padrao, int y)
{
    return negrito(soma(nome, coluna, x, y, largura, padrao));
}

}  // namespace el
