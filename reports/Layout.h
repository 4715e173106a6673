#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// A report layout as data: sections of controls placed in twips, bound by
// level name to the rows of one command. Members change a fresh copy per call
// (captions, pictures, visibility, page breaks) before it is paginated.

enum class Alinhamento { Esquerda, Direita, Centro };

struct Fonte {
    QString familia;  // empty: the layout's
    double tamanho = 8;  // points
    bool negrito = false;
    bool sublinhado = false;
    bool operator==(const Fonte&) const = default;
};

// How a text box or function box writes its value.
struct FormatoDeDado {
    enum class Tipo { Geral, Personalizado, Booleano };
    Tipo tipo = Tipo::Geral;
    QString padrao;  // the pattern of Personalizado
    QString verdadeiro, falso, nulo;  // the texts of Booleano

    static FormatoDeDado personalizado(const QString& p) { return {Tipo::Personalizado, p, {}, {}, {}}; }
    static FormatoDeDado booleano(const QString& v, const QString& f, const QString& n)
    {
        return {Tipo::Booleano, {}, v, f, n};
    }
};

struct Controle {
    enum class Tipo { Rotulo, Campo, Funcao, Linha, Caixa, Faixa, Imagem };
    enum class Agregado { Soma, Contagem };

    Tipo tipo = Tipo::Rotulo;
    QString nome;
    int x = 0, y = 0, largura = 0, altura = 0;  // twips, from the section's top left
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QString legenda;  // a label's caption
    QString nivel;    // the level a field reads (empty: the nearest that has the column)
    QString campo;    // a field's or function's column
    FormatoDeDado formato;
    Agregado agregado = Agregado::Soma;
    std::optional<Fonte> fonte;  // its own font; the layout's otherwise
    QColor preenchimento;        // bands and boxes; invalid: none
    QColor borda = Qt::black;
    QImage imagem;
    bool visivel = true;
};

// A group header and footer take the levels of the rows in order: the first
// header the outermost level, the first footer listed the innermost.
struct Secao {
    enum class Tipo { CabecalhoRelatorio, CabecalhoPagina, CabecalhoGrupo, Detalhe, RodapeGrupo, RodapePagina,
                      RodapeRelatorio };
    enum Quebra { SemQuebra = 0, QuebraAntes = 1, QuebraDepois = 2 };

    Tipo tipo = Tipo::Detalhe;
    QString nome;
    int altura = 0;
    bool visivel = true;
    bool manterJunto = false;
    int quebra = SemQuebra;
    QList<Controle> controles;

    // The control of that name; 3265 when the section has none.
    Controle& controle(const QString& nome);
};

struct Layout {
    QString nome;
    QString comando;  // the outermost level of its rows
    QString legenda;  // the preview window's caption
    Fonte fonte{QStringLiteral("Arial"), 8, false};
    int margemEsquerda = 800, margemDireita = 800, margemSuperior = 800, margemInferior = 1200;
    int largura = 10200;
    QList<Secao> secoes;  // in print order

    // By name, or by position counted from 1; 3265 when there is none.
    Secao& secao(const QString& nome);
    Secao& secao(int posicao);
    // A control of any section.
    Controle& controle(const QString& nome);
};
