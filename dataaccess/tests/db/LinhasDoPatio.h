#pragma once

#include <QString>
#include <functional>

// Rows of the forecourt tables (nozzles, dispensings, shifts and the people
// behind them) written as plain INSERTs through the given runner. Times are
// 'YYYY-MM-DD HH:MM:SS' texts.
namespace patio {

using Executar = std::function<void(const QString&)>;

inline void empresa(const Executar& executar, int32_t codigo)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (%1)").arg(codigo));
}

struct Bico {
    int32_t empresa = 1;
    int32_t codigo = 0;
    const char* endereco = "";
    int32_t sistema = 0;  // pipe system, Null when 0
    const char* computador = "";
};

inline void bomba(const Executar& executar, const Bico& b)
{
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_SisTubulacao, "
                            "Nm_ComputadorBaixaAutomatica) VALUES (%1, %2, '%3', %4, '%5')")
                 .arg(b.empresa)
                 .arg(b.codigo)
                 .arg(QLatin1String(b.endereco))
                 .arg(b.sistema ? QString::number(b.sistema) : QStringLiteral("Null"))
                 .arg(QLatin1String(b.computador)));
}

struct Abastecimento {
    int32_t empresa = 1;
    int32_t codigo = 0;
    const char* endereco = "";
    const char* termino = "2024-03-05 10:00:00";
    double litros = 10;
    double total = 50;
    int32_t caixa = 0;  // Null when 0
    bool baixado = false;
    bool automatica = false;
    bool afericao = false;
    double encerrante = 0;
    int contador = 0;
};

inline void abastecimento(const Executar& executar, const Abastecimento& a)
{
    executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                            "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Cd_Caixa, Ic_Baixado, Ic_BaixaAutomatica, "
                            "Ic_Afericao, No_EncerranteFechamento, No_Contador) "
                            "VALUES (%1, %2, '%3', '%4', %5, 5, %6, %7, %8, %9, %10, %11, %12)")
                 .arg(QString::number(a.empresa), QString::number(a.codigo), QLatin1String(a.endereco),
                      QLatin1String(a.termino), QString::number(a.litros), QString::number(a.total),
                      a.caixa ? QString::number(a.caixa) : QStringLiteral("Null"), QString::number(a.baixado ? 1 : 0),
                      QString::number(a.automatica ? 1 : 0), QString::number(a.afericao ? 1 : 0),
                      QString::number(a.encerrante, 'f', 6), QString::number(a.contador)));
}

// A cash shift of company 1 run by the employee.
inline void caixa(const Executar& executar, int32_t codigo, int32_t funcionario)
{
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (1, %1, %2)")
                 .arg(codigo)
                 .arg(funcionario));
}

// An employee of company 1, the person of the same code named `nome`, and,
// when `usuario` is not 0, that employee's login with or without the right
// to issue coupons.
inline void funcionario(const Executar& executar, int32_t codigo, const char* nome, int32_t usuario = 0,
                        bool emiteCupom = true)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                 .arg(codigo)
                 .arg(QLatin1String(nome)));
    executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, %1)").arg(codigo));
    if (usuario)
        executar(QStringLiteral("INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario, Cd_Funcionario, "
                                "FlMCupomFiscal_I) VALUES (1, %1, 'USUARIO %1', %2, %3)")
                     .arg(usuario)
                     .arg(codigo)
                     .arg(emiteCupom ? 1 : 0));
}

}  // namespace patio
