#pragma once

#include "FormularioBuscaGenerica.h"

#include <QStringList>
#include <array>
#include <vector>

// The search dialog as plain data: the test sets the two filter lines and
// reads back the grid, the count and every count shown on the way.
class FormularioBuscaGenericaFalso : public FormularioBuscaGenerica {
public:
    struct Filtro {
        int32_t atributo = 0;  // 0: "SELECIONE ->"
        QString operador = QStringLiteral("CONTENDO");
        QString procura;
    };

    std::array<Filtro, LinhasDeFiltro> filtros;
    std::vector<QStringList> linhas;  // below the header row
    QString encontrados = QStringLiteral("0");
    QStringList contagens;            // every count written, in order
    int limpezas = 0;

    int32_t atributoPesquisa(int linha) const override { return filtros.at(linha).atributo; }
    QString operador(int linha) const override { return filtros.at(linha).operador; }
    QString procura(int linha) const override { return filtros.at(linha).procura; }

    void manterSoCabecalho() override
    {
        linhas.clear();
        ++limpezas;
    }
    void adicionarLinha(const QStringList& celulas) override { linhas.push_back(celulas); }
    void mostrarEncontrados(const QString& texto) override
    {
        encontrados = texto;
        contagens << texto;
    }
};
