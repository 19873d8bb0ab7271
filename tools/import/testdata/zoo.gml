Creator "Kestrane tests"
Version "1.0"
graph [
  label "Kestrel Net"
  directed 0
  multigraph 1
  node [ id 0 label "Amsterdam" Country "Netherlands" Longitude 4.9041 Latitude 52.3676 ]
  node [ id 1 label "London" Longitude -0.1278 Latitude 51.5074 ]
  node [ id 2 label "Paris" Longitude 2.3522 Latitude 48.8566 ]
  node [ id 3 label "Frankfurt am Main" Longitude 8.6821 Latitude 50.1109 ]
  node [ id 4 label "Zürich POP" ]
  edge [ source 0 target 1 LinkSpeed "10" LinkSpeedRaw 10000000000.0 LinkLabel "10G" ]
  edge [ source 1 target 2 LinkSpeed "10" LinkSpeedRaw 10000000000.0 LinkLabel "10G" ]
  edge [ source 2 target 3 LinkSpeed "2.5" LinkSpeedRaw 2500000000.0 LinkLabel "2.5G" ]
  edge [ source 3 target 0 LinkSpeed "10" LinkSpeedRaw 10000000000.0 LinkLabel "10G" ]
  edge [ source 3 target 3 LinkSpeed "1" LinkSpeedRaw 1000000000.0 ]
  edge [ source 1 target 0 LinkSpeed "10" LinkSpeedRaw 10000000000.0 LinkLabel "10G" ]
  edge [ source 0 target 1 LinkSpeed "1" LinkSpeedRaw 1000000000.0 LinkLabel "1G" ]
  edge [ source 2 target 4 LinkSpeed "1" LinkSpeedRaw 1000000000.0 LinkLabel "1G" ]
  edge [ source 4 target 9 LinkSpeed "1" LinkSpeedRaw 1000000000.0 ]
]
