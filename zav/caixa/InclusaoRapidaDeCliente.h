#pragma once

#include <QString>
#include <optional>

class BOSistema;
class QWidget;

// The "+" of the screens that sell: a customer registered on the spot with
// the quick customer form, for a settled sale only.
class InclusaoRapidaDeCliente {
public:
    // Whether a sale of the condition (none when it cannot be read) may
    // register its customer: settled codes 20 to 29, or no condition yet.
    // A refusal is told to the cashier.
    static bool permitida(std::optional<int> codigoDaCondicao);
    // The quick customer form, modal over pai; the code it registered as
    // text, "0" when it was closed without saving.
    static QString registrar(BOSistema& sistema, QWidget* pai);
};
