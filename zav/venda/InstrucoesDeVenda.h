#pragma once

#include <QString>
#include <cstdint>

// Where the back office leaves the rich-text sale instructions of a
// customer and of a vehicle, under the shared folder; paths of this machine.
class InstrucoesDeVenda {
public:
    // The customer's file: the code as typed, without its leading zeros.
    static QString doCliente(const QString& pasta, int32_t Cd_Cliente);
    // The vehicle's file: the plate as shown, hyphen included. A plate that
    // would leave the folder or cut the name (a path separator, "..", NUL)
    // names no file: the empty text.
    static QString doVeiculo(const QString& pasta, const QString& placa);
};
