#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// The texts of one page, drawn together when the page ends so that each
// stays in the room the form leaves it: a text that would run into a text
// below it is drawn smaller, to the height down to that one, and a text that
// would run into the next one of its line gives up its leading blanks and,
// if still too wide, is drawn narrower, to the width up to that one. No
// position moves and no character is lost; a text with room is drawn as it
// is.
class TextosDaPagina {
public:
    // The top-left corner of the text's line.
    void acrescentar(QPointF posicao, const QString& texto, const QFont& fonte);
    // Draws the page's texts and forgets them.
    void desenhar(QPainter& pintor);
    void descartar() { m_textos.clear(); }

private:
    struct Texto {
        QPointF posicao;
        QString texto;
        QString tinta;
        QFont fonte;
        double inicio = 0;   // the leading blanks
        double largura = 0;  // to the end of the ink
        double altura = 0;
        double escala = 1;
        double estreitamento = 1;
        double deslocamento = 0;  // of the ink from the position, once its blanks are given up
    };

    void encaixarNaAltura(Texto& t) const;
    void encaixarNaLargura(Texto& t) const;

    QList<Texto> m_textos;
};
