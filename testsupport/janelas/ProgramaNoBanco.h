#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace db {
class Esquema;
}  // namespace db

namespace teste {

// A program's start on a new database of the engine under test: the settings
// saved in a program folder of the test pointing at it and at a shared folder
// that exists, the drive root of the test, a fake clock and scripted message
// boxes. The program's module objects are dropped after each case.
class ProgramaNoBanco : public ::testing::Test {
protected:
    // `programa` names the program's error log.
    explicit ProgramaNoBanco(QString programa);

    void SetUp() override;
    void TearDown() override;

    // Rows the program needs on the new database before it starts.
    virtual void prepararBanco(db::Connection& conexao);
    virtual void descarregarModulo() = 0;

    // The settings as the start-up will read them.
    void guardar(const std::function<void(VOSistema&)>& mudar);
    // A server that does not answer, in the engine's own form.
    QString servidorAusente() const;
    // The program's error log of the clock's day.
    QString logDoDia() const;

    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    BancoDeTeste banco;
    BOSistema sistema;
    CaixaMensagemRoteirizada caixas;
    VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};

private:
    QString m_programa;
    const db::Esquema* m_esquemaAnterior = nullptr;
};

}  // namespace teste
