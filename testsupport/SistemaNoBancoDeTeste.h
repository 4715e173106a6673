#pragma once

#include "BancoDeTeste.h"
#include "Data.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace teste {

class ConexaoDeTeste;

// A system record pointed at the test database, in a program folder of its
// own, on a fake clock, with the connection
// events written down as "label|owner at the time of the event".
class SistemaNoBancoDeTeste : public ::testing::Test {
protected:
    static QDateTime inicioPadrao() { return Data::civil(QDate(2024, 3, 1), QTime(14, 0)); }

    explicit SistemaNoBancoDeTeste(const QDateTime& inicio = inicioPadrao());
    void SetUp() override;

    bool aberta();
    void segundosDepois(int segundos) { relogio.definir(inicio.addSecs(segundos)); }
    // The connection log of the clock's day.
    QByteArray logDeHoje();
    int entradasNoLog();
    // Rows of a table as a connection of its own sees them (committed work only).
    int linhasVistasDeFora(const QString& tabela);
    void executar(const QString& sql);

    const QDateTime inicio;
    BancoDeTeste banco;
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{inicio};
    VOSistema sistema;  // after the folders and the clock: its defaults read them
    ConexaoDeTeste* conexao = nullptr;
    QStringList eventos;
};

}  // namespace teste
