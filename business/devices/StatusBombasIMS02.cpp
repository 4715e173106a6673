#include "StatusBombasIMS02.h"

#include "CamposDeRegistro.h"

namespace {

// The pumps that "1" and "2" mark at a position of the reply; "3" marks both.
struct Posicao {
    int indice;
    int comUm;
    int comDois;
};
constexpr Posicao Posicoes[] = {{1, 2, 5}, {2, 1, 4}, {4, 3, 6}};

}  // namespace

namespace StatusBombasIMS02 {

QString letras(const QString& resposta)
{
    QString texto(Bombas, QLatin1Char('L'));
    for (const Posicao& p : Posicoes) {
        const int marca = p.indice < resposta.size() ? resposta.at(p.indice).digitValue() : -1;
        if (marca == 1 || marca == 3)
            texto[p.comUm - 1] = QLatin1Char('A');
        if (marca == 2 || marca == 3)
            texto[p.comDois - 1] = QLatin1Char('A');
    }
    return texto;
}

Atualizacoes mudancas(const QString& letras, const QString& anteriores)
{
    Atualizacoes atualizacoes;
    for (int i = 0; i < Bombas; ++i)
        if (i >= anteriores.size() || anteriores.at(i) != letras.at(i))
            atualizacoes.append({CamposDeRegistro::endereco(i + 1), QString(letras.at(i))});
    return atualizacoes;
}

}  // namespace StatusBombasIMS02
